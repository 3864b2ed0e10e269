#pragma once
// What the tests of the document editor's windows share: the stored
// header and lines of a document of company 1 in 2026, a series' last
// number, the counters of item A1 and its barcode, and the keys and
// clicks a user gives the editor.

#include "tables/finestre_prova.h"

#include "core/griglia_righe.h"
#include "sales/editor/fat02.h"

namespace vesk::prova_editor {

class ProvaEditori : public prove_tabelle::FinestreTabelle {
protected:
    static QString t(const char *testo) { return QString::fromUtf8(testo); }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::optional<data::Row> testata(qint64 numero)
    {
        auto r = db.first(t("SELECT * FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    std::optional<data::Row> linea(qint64 numero, int bns)
    {
        auto r = db.first(t("SELECT * FROM fatmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? AND bns = ?"),
                          {numero, bns});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    qint64 ultnum(const char *serie)
    {
        return (**db.first(t("SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2026 AND tipo = ?"),
                           {t(serie)}))
            .integer(t("ultnum"));
    }

    // The counters of item A1 and of its barcode 8000000000011:
    // "qven qgia valgia | even egia".
    QString contatori()
    {
        const data::Row a = **db.first(t("SELECT qven, qgia, valgia FROM articoli WHERE codart = 'A1'"));
        const data::Row e = **db.first(t("SELECT even, egia FROM codean WHERE eanare = '8000000000011'"));
        return QStringLiteral("%1 %2 %3 | %4 %5")
            .arg(a.real(t("qven")))
            .arg(a.real(t("qgia")))
            .arg(a.real(t("valgia")))
            .arg(e.real(t("even")))
            .arg(e.real(t("egia")));
    }

    // An item line by its code: Enter in the code fetches the item from
    // the document's list, Enter in the price stores the line.
    static void battiRiga(fat02 *w, const char *codice, const char *quantita)
    {
        scrivi(w->codarw, t(codice));
        invio(w->codarw);
        scrivi(w->quanw, t(quantita));
        invio(w->quanw);
        invio(w->prezzow);
    }

    static void clicRiga(fat02 *w, int riga)
    {
        const QModelIndex i = w->Grid1->model()->index(riga, 1);
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, w->Grid1->visualRect(i).center());
    }
};

} // namespace vesk::prova_editor
