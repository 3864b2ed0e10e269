#pragma once
// A company database with sales price-list rows, for the tests of the
// list contents window art12 and the row editor art13.

#include "tables/finestre_prova.h"

#include "pricelists/art12.h"
#include "pricelists/contenuto_listino.h"

#include <QTableView>

namespace vesk::prove_listini {

class ListinoVenditaProva : public prove_tabelle::FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_articolo.clear();
        contesto().listino_corrente.clear();
    }

    // Two units (PZ, KG) and two VAT codes (22, 10) in place of those the
    // company database comes with.
    void unitaEAliquote()
    {
        for (const char *t : {"unitam", "aliquote"})
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)).ok());
        inserisci(QStringLiteral("unitam"), {{QStringLiteral("coduni"), QStringLiteral("PZ")},
                                             {QStringLiteral("dscunita"), QStringLiteral("PEZZI")}});
        inserisci(QStringLiteral("unitam"), {{QStringLiteral("coduni"), QStringLiteral("KG")},
                                             {QStringLiteral("dscunita"), QStringLiteral("CHILI")}});
        inserisci(QStringLiteral("aliquote"), {{QStringLiteral("codali"), QStringLiteral("22")},
                                               {QStringLiteral("dscaliquo"), QStringLiteral("IVA 22%")},
                                               {QStringLiteral("perce"), 22}});
        inserisci(QStringLiteral("aliquote"), {{QStringLiteral("codali"), QStringLiteral("10")},
                                               {QStringLiteral("dscaliquo"), QStringLiteral("IVA 10%")},
                                               {QStringLiteral("perce"), 10}});
    }

    void articolo(const QString &codart, double cofart)
    {
        inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), codart},
                                               {QStringLiteral("desart"), QString(QStringLiteral("ART ") + codart)},
                                               {QStringLiteral("cofart"), cofart}});
    }

    void riga(const QString &codlis, const QString &codart, const QVariant &datval, const data::Values &campi = {})
    {
        data::Values v{{QStringLiteral("codlis"), codlis},
                       {QStringLiteral("codart"), codart},
                       {QStringLiteral("datval"), datval},
                       {QStringLiteral("desart"), QString(QStringLiteral("DESCR ") + codart)},
                       {QStringLiteral("desfor"), QStringLiteral("ROSSI SPA")},
                       {QStringLiteral("codafo"), QString(QStringLiteral("F-") + codart)},
                       {QStringLiteral("umart"), QStringLiteral("PZ")},
                       {QStringLiteral("ivart"), QStringLiteral("22")},
                       {QStringLiteral("cofart"), 1.0},
                       {QStringLiteral("ricart"), 30.0},
                       {QStringLiteral("przart"), 2.0},
                       {QStringLiteral("fl2art"), QStringLiteral("Z")}};
        for (const auto &c : campi) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto &x) { return x.first == c.first; });
            if (it != v.end())
                it->second = c.second;
            else
                v.append(c);
        }
        inserisci(QStringLiteral("listi01"), v);
    }

    art12 *apriArt12(const QString &codlis, const QString &descrizione = QStringLiteral("LISTINO"))
    {
        auto *w = qobject_cast<art12 *>(mostraListino(QStringLiteral("art12"), nullptr, codlis, descrizione,
                                                      QDate(2026, 1, 1)));
        EXPECT_TRUE(w);
        return w;
    }

    static QStringList codici(const art12 *w)
    {
        QStringList out;
        for (int r = 0; r < w->righe(); ++r)
            out << w->valore(r, QStringLiteral("codart")).toString();
        return out;
    }

    // Clicks the grid's row `r` as the user does.
    static void scegliRiga(art12 *w, int r)
    {
        const QModelIndex i = w->DBGrid1->model()->index(r, 0);
        w->DBGrid1->scrollTo(i);
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(i).center());
        ASSERT_EQ(w->rigaCorrente(), r);
    }

    std::optional<data::Row> rigaListino(const QString &codlis, const QString &codart, const QString &datval) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? AND codart = ? AND datval IS ?"),
                          {codlis, codart, datval.isEmpty() ? QVariant() : QVariant(datval)});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }
};

} // namespace vesk::prove_listini
