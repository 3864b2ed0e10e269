// The immediate invoice made from an order and the credit note that
// reverses an invoice: the header and line fields copied, the totals by the
// invoice editor's rule, the number from the family's series, every refusal
// leaving nothing written, and the goods moved once by each document's own
// stock rule.

#include "documents/documenti_prova.h"
#include "documents/totali.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/conversioni_fattura.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/ordini.h"

using namespace vesk;
using namespace vesk::sales::invoicing;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace prove_conversioni_fattura {

namespace delivery = vesk::sales::delivery;
namespace orders = vesk::sales::orders;

// One line of an order as the test writes it.
struct RigaOrdineProva {
    int bns;
    const char *tipmov;
    const char *articoli;
    const char *ean;            // nullptr: no barcode
    const char *bflag1;
    QVariant taglia;
    double quantita;
    QVariant prezzo;
    const char *iva;
};

// What a refusal must leave as it was.
struct Fotografia {
    qint64 fatte = 0, fatmo = 0, movimag = 0, conversioni = 0, ultnum = 0;
    QString flagfa;
    ContatoriArticolo articolo;
    ContatoriBarcode barcode;
    friend bool operator==(const Fotografia &, const Fotografia &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Fotografia &f)
    {
        return os << "fatte " << f.fatte << " fatmo " << f.fatmo << " movimag " << f.movimag << " conversioni "
                  << f.conversioni << " ultnum " << f.ultnum << " flagfa " << f.flagfa.toStdString() << " ["
                  << f.articolo << "] [" << f.barcode << "]";
    }
};

class ConversioniFatturaProva : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FA', 2026, 10), "
                              "(1, 'FA', 2025, 0)"))
                        .ok());
        const std::pair<const char *, int> aliquote[] = {{"22", 22}, {"10", 10}, {"04", 4}};
        for (const auto &[codice, perce] : aliquote)
            ASSERT_TRUE(db.exec(t("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, ?)"),
                                QVariantList{t(codice), QString(t("ALIQUOTA ") + t(codice)), perce})
                            .ok());
        ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 7}, {t("dsccliente"), t("L'ALBERO SRL")},
                                             {t("stato"), t("A")}, {t("codlis"), t("001")}})
                        .ok());
        ASSERT_TRUE(db.insert(t("sedi"), {{t("codcliente"), 7}, {t("codsed"), 2}, {t("desede"), t("MAGAZZINO")}}).ok());
        ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1}, {t("dscutente"), t("DITTA")}, {t("ivatra"), t("22")}}).ok());
        articolo(t("A"), {{t("qgia"), 100}, {t("valgia"), 250}, {t("cosmp"), 2.5}});
        barcode(t("EA"), t("A"), {{t("egia"), 100}, {t("desfor"), t("Y")}});
    }

    // An order of customer 7 dated 2026-03-01 with `righe`.
    void ordineProva(qint64 numero, const QList<RigaOrdineProva> &righe, const char *stato = "L", qint64 cliente = 7)
    {
        ASSERT_TRUE(db.insert(t("testa"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero},
                                           {t("dataor"), t("2026-03-01")}, {t("cliente"), cliente},
                                           {t("dsccliente"), t("L'ALBERO SRL")}, {t("codsede"), 2},
                                           {t("dscsede"), t("MAGAZZINO")}, {t("regis"), t("R")},
                                           {t("commesso"), 5}, {t("codlis"), t("001")}, {t("agente"), 3},
                                           {t("codpagamento"), 4}, {t("codrep"), 9}, {t("flagfa"), t(stato)}})
                        .ok());
        for (const RigaOrdineProva &r : righe) {
            data::Values v{{t("codute"), 1},
                           {t("bannoc"), 2026},
                           {t("bnumer"), numero},
                           {t("bns"), r.bns},
                           {t("bdator"), t("2026-03-01")},
                           {t("tipmov"), t(r.tipmov)},
                           {t("articoli"), t(r.articoli)},
                           {t("bflag1"), t(r.bflag1)},
                           {t("taglia"), r.taglia},
                           {t("quantita"), r.quantita},
                           {t("prezzo"), r.prezzo},
                           {t("totrig"), r.prezzo.isNull() ? QVariant() : QVariant(r.quantita * r.prezzo.toDouble())},
                           {t("iva"), t(r.iva)},
                           {t("unitam"), t("PZ")},
                           {t("sconto"), 0},
                           {t("commesso"), 5},
                           {t("desfor"), t("FORNITORE")},
                           {t("descrizione"), QString(t("RIGA ") + QString::number(r.bns))}};
            if (r.ean)
                v.append({t("eanrig"), t(r.ean)});
            ASSERT_TRUE(db.insert(t("movimenti"), v).ok());
        }
    }

    static documents::DatiTrasporto trasportoProva(QDate data = QDate(2026, 3, 10), double spese = 0)
    {
        documents::DatiTrasporto d;
        d.data = data;
        d.uscita = data.addDays(1);
        d.ora = QTime(8, 30);
        d.colli = 4;
        d.peso = 12.5;
        d.spese = Decimal::fromDouble(spese);
        d.aspetto = t("A VISTA");
        d.porto = t("FRANCO");
        d.acura = t("MITTENTE");
        d.causa = t("VENDITA");
        d.note = t("CONSEGNA L'INDOMANI");
        return d;
    }

    static CreazioneFatturaImmediata immediata(qint64 ordine, double spese = 0, qint64 numero = 0, int anno = 2026)
    {
        CreazioneFatturaImmediata c;
        c.anno = anno;
        c.numero = numero;
        c.trasporto = trasportoProva(QDate(2026, 3, 10), spese);
        c.vendita = {1, 2026, ordine};
        c.oggi = QDate(2026, 3, 10);
        return c;
    }

    qint64 fatturaBene(const CreazioneFatturaImmediata &c)
    {
        auto r = creaFatturaImmediata(db, c);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? r->chiave.numero : 0;
    }

    data::Row testataFattura(int anno, qint64 numero)
    {
        auto r = db.first(t("SELECT * FROM fatte WHERE codutente = 1 AND anno = ? AND numero = ?"), {anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << anno << "/" << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    QList<data::Row> righeFatturaLette(int anno, qint64 numero)
    {
        auto r = db.query(t("SELECT * FROM fatmo WHERE codute = 1 AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                          {anno, numero});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : QList<data::Row>();
    }

    qint64 numeroSql(const char *sql, const QVariantList &valori = {})
    {
        auto r = db.first(t(sql), valori);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql;
        return r.ok() && r->has_value() ? (**r).integer(t("n")) : -1;
    }

    qint64 ultnumFa(int anno = 2026)
    {
        return numeroSql("SELECT COALESCE(MAX(ultnum), -1) AS n FROM numeri WHERE tipo = 'FA' AND anno = ?", {anno});
    }

    QString flagfaOrdine(qint64 numero)
    {
        auto r = db.first(t("SELECT flagfa FROM testa WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        return r.ok() && r->has_value() ? (**r).text(t("flagfa")) : QString();
    }

    Fotografia fotografia(qint64 ordine)
    {
        return {conta("fatte"),  conta("fatmo"),          conta("movimag"),    conta("conversioni"),
                ultnumFa(),      flagfaOrdine(ordine),    contatori(t("A")),   contatoriEan(t("EA"))};
    }

    // The stored totals against what the invoice editor computes.
    void totaliComeEditor(int anno, qint64 numero)
    {
        const data::Row h = testataFattura(anno, numero);
        auto r = documents::ricalcolaFattura(db, fatture(), {1, anno, numero}, documents::terminiDa(h));
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        for (const auto &[campo, valore] : documents::campiTotaliFattura(*r)) {
            if (valore.typeId() == QMetaType::Double || valore.metaType() == QMetaType::fromType<Decimal>())
                EXPECT_EQ(h.decimal(campo), data::decimalValue(valore)) << campo.toStdString();
            else
                EXPECT_EQ(h.text(campo).trimmed(), valore.toString().trimmed()) << campo.toStdString();
        }
    }
};

using FatturaImmediataRegole = ConversioniFatturaProva;

TEST_F(FatturaImmediataRegole, HeaderAndLinesAreCopiedFromTheOrder)
{
    ASSERT_TRUE(db.exec(t("UPDATE clienti SET bolli = 'S', impbol = 2 WHERE codcliente = 7")).ok());
    ordineProva(5, {
                       {1, "AR", "A", "EA", "V", t("M"), 3, 10, "22"},
                       {3, "NO", "", nullptr, "V", t(""), 0, 0, "22"},
                       {7, "AR", "A", nullptr, "V", QVariant(), 2, 5, ""},
                       {9, "AR", "A", nullptr, "O", t("XL"), 1, 4, "10"},
                   });
    const qint64 n = fatturaBene(immediata(5, 7));
    ASSERT_EQ(n, 11);
    EXPECT_EQ(flagfaOrdine(5), orders::StatoFatturato);

    const data::Row h = testataFattura(2026, n);
    EXPECT_EQ(h.text(t("tipodoc")).trimmed(), TipoFatturaImmediata);
    const std::pair<const char *, QVariant> attesi[] = {
        {"numero", 11},
        {"anno", 2026},
        {"annofa", 2026},
        {"numfa", 11},
        {"dataor", t("2026-03-10")},
        {"datafa", t("2026-03-10")},
        {"dataus", t("2026-03-11")},
        {"oraus", t("08:30:00")},
        {"colli", 4.0},
        {"peso", 12.5},
        {"spese", 7.0},
        {"aspetto", t("A VISTA")},
        {"porto", t("FRANCO")},
        {"acura", t("MITTENTE")},
        {"causa", t("VENDITA")},
        {"note", t("CONSEGNA L'INDOMANI")},
        {"codtipdoc", t("FA")},
        {"cliente", 7},
        {"dsccliente", t("L'ALBERO SRL")},
        {"codsede", 2},
        {"dscsede", t("MAGAZZINO")},
        {"regis", t("R")},
        {"commesso", 5},
        {"codlis", t("001")},
        {"agente", 3},
        {"codpagamento", 4},
        {"codrep", 9},
        {"fl1ts", t("F")},
        {"bolli", 2.0},
        {"ivaspe", t("22")},
        // 22% of 7,00.
        {"imspes", 1.54},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(h.value(t(campo)).toString(), valore.toString()) << campo;

    const QList<data::Row> r = righeFatturaLette(2026, n);
    ASSERT_EQ(r.size(), 4);
    struct Attesa {
        int bns;
        const char *tipmov, *taglia, *iva, *bflag1;
        double quantita, prezzo, totrig;
    };
    const Attesa righe[] = {
        {1, "AR", "M", "22", "V", 3, 10, 30},
        {3, "NO", ".", "22", "V", 0, 0, 0},
        {7, "AR", ".", "22", "V", 2, 5, 10},
        {9, "AR", "XL", "10", "O", 1, 4, 4},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Attesa &a = righe[i];
        EXPECT_EQ(r[i].integer(t("bns")), a.bns);
        EXPECT_EQ(r[i].integer(t("bannoc")), 2026);
        EXPECT_EQ(r[i].integer(t("bnumer")), n);
        EXPECT_EQ(r[i].text(t("bdator")), t("2026-03-10"));
        EXPECT_EQ(r[i].integer(t("annobo")), 2026);
        EXPECT_EQ(r[i].integer(t("numbo")), 5);
        EXPECT_EQ(r[i].text(t("databo")), t("2026-03-01"));
        EXPECT_EQ(r[i].text(t("tipmov")), t(a.tipmov));
        EXPECT_EQ(r[i].text(t("taglia")), t(a.taglia));
        EXPECT_EQ(r[i].text(t("iva")), t(a.iva));
        EXPECT_EQ(r[i].text(t("bflag1")), t(a.bflag1));
        EXPECT_DOUBLE_EQ(r[i].real(t("quantita")), a.quantita);
        EXPECT_DOUBLE_EQ(r[i].real(t("prezzo")), a.prezzo);
        EXPECT_DOUBLE_EQ(r[i].real(t("totrig")), a.totrig);
        EXPECT_EQ(r[i].text(t("descrizione")), QString(t("RIGA ") + QString::number(a.bns)));
        EXPECT_EQ(r[i].text(t("unitam")), t("PZ"));
        EXPECT_EQ(r[i].integer(t("commesso")), 5);
        EXPECT_EQ(r[i].text(t("desfor")), t("FORNITORE"));
    }
    EXPECT_EQ(r[0].text(t("eanrig")), t("EA"));
    EXPECT_EQ(r[0].text(t("articoli")), t("A"));
    totaliComeEditor(2026, n);
}

TEST_F(FatturaImmediataRegole, TotalsByTheInvoiceEditorsRule)
{
    struct Caso {
        const char *nome;
        QList<RigaOrdineProva> righe;
        double spese;
        double bolliScheda;     // 0: the card pays none
        const char *ivabol;     // the company's stamp-duty code
        double imp01, ims01, impom1, imsm1, imsbol, imspes, totimp, totiva, totale;
    };
    const Caso casi[] = {
        {"spese", {{1, "AR", "A", nullptr, "V", t("M"), 1, 100, "22"}}, 10, 0, "",
         100, 22, 0, 0, 0, 2.2, 100, 24.2, 134.2},
        {"spese e bolli con iva", {{1, "AR", "A", nullptr, "V", t("M"), 1, 100, "22"}}, 10, 2, "22",
         100, 22, 0, 0, 0.44, 2.2, 100, 24.64, 136.64},
        {"spese e bolli senza iva", {{1, "AR", "A", nullptr, "V", t("M"), 1, 100, "22"}}, 10, 2, "",
         100, 22, 0, 0, 0, 2.2, 100, 24.2, 136.2},
        {"imposta a quattro decimali",
         {{1, "AR", "A", nullptr, "V", t("M"), 1, 10.01, "22"}, {2, "AR", "A", nullptr, "V", t("M"), 1, 10.01, "22"}},
         0, 0, "", 20.02, 4.4044, 0, 0, 0, 0, 20.02, 4.40, 24.42},
        {"mezzo centesimo al pari", {{1, "AR", "A", nullptr, "V", t("M"), 1, 0.75, "22"}}, 0, 0, "",
         0.75, 0.165, 0, 0, 0, 0, 0.75, 0.16, 0.91},
        {"omaggio",
         {{1, "AR", "A", nullptr, "V", t("M"), 1, 100, "22"}, {2, "AR", "A", nullptr, "O", t("M"), 1, 50, "22"}},
         0, 0, "", 100, 22, 50, 11, 0, 0, 100, 33, 133},
    };
    qint64 ordine = 20;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ++ordine;
        ASSERT_TRUE(db.exec(t("UPDATE clienti SET bolli = ?, impbol = ? WHERE codcliente = 7"),
                            {c.bolliScheda != 0 ? t("S") : t("N"), c.bolliScheda})
                        .ok());
        ASSERT_TRUE(db.exec(t("UPDATE utenti SET ivabol = ? WHERE codutente = 1"), {t(c.ivabol)}).ok());
        ordineProva(ordine, c.righe);
        const qint64 n = fatturaBene(immediata(ordine, c.spese));
        if (n == 0)
            continue;
        const data::Row h = testataFattura(2026, n);
        EXPECT_EQ(h.text(t("iva01")), t("22"));
        const std::pair<const char *, double> importi[] = {
            {"imp01", c.imp01},   {"ims01", c.ims01},   {"impom1", c.impom1}, {"imsm1", c.imsm1},
            {"imsbol", c.imsbol}, {"imspes", c.imspes}, {"spese", c.spese},   {"bolli", c.bolliScheda},
            {"totimp", c.totimp}, {"totiva", c.totiva}, {"totale", c.totale},
        };
        for (const auto &[campo, valore] : importi)
            EXPECT_NEAR(h.real(t(campo)), valore, 1e-9) << campo;
        if (c.impom1 != 0) {
            EXPECT_EQ(h.text(t("ivam1")), t("22"));
        }
        totaliComeEditor(2026, n);
    }
}

TEST_F(FatturaImmediataRegole, NumberFromTheFamilysSeries)
{
    for (const QString &tipo : {TipoFatturaImmediata, TipoFatturaDifferita, TipoNotaCredito}) {
        EXPECT_EQ(*delivery::serieDelTipo(db, tipo), t("FA")) << tipo.toStdString();
        EXPECT_EQ(*numeroDocumentoProposto(db, 1, 2026, tipo), std::optional<qint64>(11)) << tipo.toStdString();
    }
    ordineProva(5, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}});

    struct Caso {
        const char *nome;
        qint64 digitato;
        int anno;
        const char *occupato;   // the type of a document already holding the typed number
        qint64 atteso;          // 0: refused
        qint64 ultnum;          // the series afterwards
        QString rifiuto;
    };
    const Caso casi[] = {
        {"vuoto", 0, 2026, nullptr, 11, 11, {}},
        {"il prossimo", 11, 2026, nullptr, 11, 11, {}},
        {"oltre il prossimo", 25, 2026, nullptr, 11, 11, {}},
        // The last number issued is taken as typed: refused when a
        // document has it, never replaced by the next one.
        {"l'ultimo, libero", 10, 2026, nullptr, 10, 10, {}},
        {"l'ultimo, già emesso", 10, 2026, "FATTIMM", 0, 10, MsgNumeroFatturaCreato},
        {"un buco libero", 7, 2026, nullptr, 7, 10, {}},
        {"un buco occupato da una differita", 7, 2026, "FATTDIFF", 0, 10, MsgNumeroFatturaCreato},
        {"un buco occupato da una nota", 7, 2026, "NCREDCLI", 0, 10, MsgNumeroFatturaCreato},
        {"anno senza numeratore", 0, 2027, nullptr, 0, 10, delivery::MsgAnnoNonAbilitato},
        {"anno senza numeratore, numero digitato", 3, 2027, nullptr, 0, 10, delivery::MsgAnnoNonAbilitato},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char *tabella : {"fatte", "fatmo", "conversioni", "movimag"})
            ASSERT_TRUE(db.exec(QString(t("DELETE FROM ") + t(tabella))).ok());
        ASSERT_TRUE(db.exec(t("UPDATE testa SET flagfa = 'L'")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 10 WHERE tipo = 'FA' AND anno = 2026")).ok());
        if (c.occupato) {
            ASSERT_TRUE(db.insert(t("fatte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), c.digitato},
                                               {t("tipodoc"), t(c.occupato)}})
                            .ok());
        }
        const qint64 fatte = conta("fatte");
        auto r = creaFatturaImmediata(db, immediata(5, 0, c.digitato, c.anno));
        EXPECT_EQ(ultnumFa(), c.ultnum);
        EXPECT_EQ(numeroSql("SELECT COUNT(*) AS n FROM numeri WHERE anno = 2027"), 0);
        if (c.atteso == 0) {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().toStdString(), c.rifiuto.toStdString());
            EXPECT_EQ(conta("fatte"), fatte);
            EXPECT_EQ(conta("fatmo"), 0);
            EXPECT_EQ(flagfaOrdine(5), orders::StatoInCorso);
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(r->chiave.numero, c.atteso);
        EXPECT_EQ(testataFattura(2026, c.atteso).integer(t("numfa")), c.atteso);
    }
}

TEST_F(FatturaImmediataRegole, RefusalsLeaveNothingWritten)
{
    for (const char *codice : {"05", "06", "07", "08", "09"})
        ASSERT_TRUE(db.exec(t("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES (?, 'ALTRA', 1)"),
                            {t(codice)})
                        .ok());
    // 30: an item line at price 0; 31: eight VAT codes; 32: a code not on
    // file; 33: invoiced already; 34: deleted; 35: no lines; 36: customer
    // not on file.
    ordineProva(30, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}, {2, "AR", "A", "EA", "V", t("M"), 2, 0, "22"}});
    QList<RigaOrdineProva> otto;
    int bns = 0;
    for (const char *codice : {"22", "10", "04", "05", "06", "07", "08", "09"}) {
        ++bns;
        otto.append({bns, "AR", "A", "EA", "V", t("M"), 1, 10, codice});
    }
    ordineProva(31, otto);
    ordineProva(32, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}, {2, "AR", "A", nullptr, "V", t("M"), 1, 10, "77"}});
    ordineProva(33, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}});
    const qint64 prima = fatturaBene(immediata(33));
    ASSERT_EQ(prima, 11);
    ordineProva(34, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}});
    ASSERT_TRUE(db.exec(t("DELETE FROM testa WHERE numero = 34")).ok());
    ordineProva(35, {});
    ordineProva(36, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}}, "L", 88);

    struct Caso {
        const char *nome;
        qint64 ordine;
        QString messaggio;      // empty: any refusal naming the code
        const char *nomina = nullptr;
    };
    const Caso casi[] = {
        {"prezzo zero", 30, MsgPrezzoZero},
        {"otto codici iva", 31, {}},
        {"codice iva ignoto", 32, {}, "77"},
        {"ordine già fatturato", 33, ordineGiaConvertito(t("fatmo"), 2026, prima)},
        {"ordine cancellato", 34, delivery::MsgOrdineNonPresente},
        {"ordine senza righe", 35, MsgDocumentoSenzaRighe},
        {"cliente inesistente", 36, orders::MsgClienteInesistente},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Fotografia f = fotografia(c.ordine);
        auto r = creaFatturaImmediata(db, immediata(c.ordine, 10));
        ASSERT_FALSE(r.ok());
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(r.error().toStdString(), c.messaggio.toStdString());
        } else {
            EXPECT_FALSE(r.error().isEmpty());
        }
        if (c.nomina) {
            EXPECT_TRUE(r.error().contains(t(c.nomina))) << r.error().toStdString();
        }
        EXPECT_EQ(fotografia(c.ordine), f);
    }
    EXPECT_EQ(ordineGiaConvertito(t("fatmo"), 2026, 11),
              t("ATTENZIONE !!!! L'ordine è già stato fatturato con la Fattura N° 11 del 2026 ..."));

    // A note line at price 0 passes.
    ordineProva(37, {{1, "AR", "A", "EA", "V", t("M"), 1, 10, "22"}, {2, "NO", "", nullptr, "V", t(""), 0, 0, "22"}});
    EXPECT_EQ(fatturaBene(immediata(37)), 12);
    EXPECT_EQ(flagfaOrdine(37), orders::StatoFatturato);
}

TEST_F(FatturaImmediataRegole, OnlyLinesWithABarcodeMoveTheStockOnce)
{
    struct Caso {
        const char *nome;
        double econv;
        bool secondario;
        ContatoriArticolo articolo;     // A after the invoice
        ContatoriBarcode mosso;         // the barcode that moved
    };
    const Caso casi[] = {
        {"barcode senza fattore", 0, false, {.qven = 3, .qgia = 97, .valgia = 242.5, .cosmp = 2.5},
         {.even = 3, .egia = 97, .flagean = {}}},
        {"barcode da sei", 6, false, {.qven = 18, .qgia = 82, .valgia = 205, .cosmp = 2.5},
         {.even = 18, .egia = 82, .flagean = {}}},
        {"articolo secondario", 0, true, {.qven = 3, .qgia = 97, .valgia = 242.5, .cosmp = 2.5},
         {.even = 3, .egia = -3, .flagean = {}}},
    };
    qint64 ordine = 40;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ++ordine;
        svuota();
        articolo(t("A"), {{t("qgia"), 100}, {t("valgia"), 250}, {t("cosmp"), 2.5}});
        barcode(t("EA"), t("A"), {{t("egia"), 100}, {t("desfor"), t("Y")}, {t("econv"), c.econv}});
        barcode(t("EAX"), t("A"), {{t("desfor"), t("X")}});
        articolo(t("S"), {{t("prisec"), 2}, {t("codarpri"), t("A")}, {t("cosmp"), 1}});
        barcode(t("ES"), t("S"), {{t("desfor"), t("X")}});
        const char *codice = c.secondario ? "S" : "A";
        const char *ean = c.secondario ? "ES" : "EA";
        // The barcode line moves; the same item without barcode and a note
        // line move nothing.
        ordineProva(ordine, {{1, "AR", codice, ean, "V", t("M"), 3, 10, "22"},
                             {2, "AR", "A", nullptr, "V", t("M"), 5, 10, "22"},
                             {3, "NO", "", nullptr, "V", t(""), 0, 0, "22"}});
        EXPECT_EQ(numeroSql("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'movimenti'"), 0);
        const qint64 n = fatturaBene(immediata(ordine));
        if (n == 0)
            continue;
        EXPECT_EQ(contatori(t("A")), c.articolo);
        EXPECT_EQ(contatoriEan(t(c.secondario ? "EAX" : "EA")), c.mosso);
        if (c.secondario) {
            // The primary's barcode of the line barcode's supplier moved,
            // not the secondary's own nor the primary's other one.
            EXPECT_EQ(contatoriEan(t("ES")), ContatoriBarcode{});
            EXPECT_EQ(contatoriEan(t("EA")), (ContatoriBarcode{.egia = 100, .flagean = {}}));
            EXPECT_EQ(contatori(t("S")), (ContatoriArticolo{.cosmp = 1}));
        } else {
            EXPECT_EQ(contatoriEan(t("EAX")), ContatoriBarcode{});
        }

        auto giornale = *db.query(t("SELECT * FROM movimag WHERE tabdoc = 'fatmo' AND COALESCE(codart, '') <> ''"));
        ASSERT_EQ(giornale.size(), 1);
        const data::Row &g = giornale[0];
        EXPECT_EQ(g.integer(t("anno")), 2026);
        EXPECT_EQ(g.integer(t("numero")), n);
        EXPECT_EQ(g.integer(t("riga")), 1);
        EXPECT_EQ(g.text(t("datadoc")), t("2026-03-10"));
        EXPECT_EQ(g.text(t("tipodoc")), items::nomeDocumento(items::Documento::FatturaImmediata));
        EXPECT_EQ(g.integer(t("parte")), 7);
        EXPECT_EQ(g.text(t("codart")), t("A"));
        EXPECT_EQ(g.text(t("eanare")), t(c.secondario ? "EAX" : "EA"));
        // Nothing stays on the order's lines; each invoice line records the
        // order line it came from.
        EXPECT_EQ(numeroSql("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'movimenti'"), 0);
        EXPECT_EQ(numeroSql("SELECT COUNT(*) AS n FROM conversioni WHERE tabori = 'movimenti' AND numori = ? "
                            "AND tabdst = 'fatmo' AND numdst = ?",
                            {ordine, n}),
                  3);
    }
}

class NotaCreditoRegole : public ConversioniFatturaProva {
protected:
    void SetUp() override
    {
        ConversioniFatturaProva::SetUp();
        // Invoice 2024/15, written and posted as its editor writes it: 3
        // pieces of A out.
        documents::SalvataggioDocumento s;
        s.disposizione = fatture();
        s.dichiarazioneTestata = &fatte;
        s.dichiarazioneRighe = &fatmo;
        s.chiave = {1, 2024, 15};
        s.nuovo = true;
        s.fonte = documents::FonteNumero::Dato;
        s.testata = data::Values{
            {t("dataor"), t("2024-05-10")}, {t("cliente"), 7},           {t("dsccliente"), t("L'ALBERO SRL")},
            {t("codsede"), 2},             {t("dscsede"), t("MAGAZZINO")}, {t("regis"), t("R")},
            {t("commesso"), 5},            {t("codlis"), t("001")},        {t("agente"), 3},
            {t("codpagamento"), 4},        {t("codrep"), 9},               {t("tipodoc"), TipoFatturaImmediata},
            {t("codtipdoc"), t("FA")},     {t("annofa"), 2024},            {t("numfa"), 15},
            {t("datafa"), t("2024-05-10")}, {t("fl1ts"), t("F")}};
        documents::RigaDocumento r = rigaArticolo("A", "EA", 3, 10, 1);
        r.campi += data::Values{{t("totrig"), 30}, {t("iva"), t("22")}, {t("bdator"), t("2024-05-09")},
                                {t("taglia"), t("M")}, {t("descrizione"), t("VITE")}, {t("unitam"), t("PZ")}};
        s.righe = {r};
        s.totali = passoTotali();
        s.magazzino = items::Documento::EditorFatture;
        salvaBene(s);
    }

    static CreazioneNotaCredito storno(int anno, qint64 numero, double spese = 0)
    {
        CreazioneNotaCredito c;
        c.anno = 2025;
        c.fattura = {1, anno, numero};
        c.trasporto = trasportoProva(QDate(2025, 2, 3), spese);
        return c;
    }

    qint64 stornoBene(const CreazioneNotaCredito &c)
    {
        auto r = creaNotaCredito(db, c);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? r->chiave.numero : 0;
    }

    // Every stored value of the invoice's header, lines and postings.
    QList<QVariantList> fattura2024()
    {
        QList<QVariantList> tutto;
        for (const char *sql : {"SELECT * FROM fatte WHERE anno = 2024", "SELECT * FROM fatmo WHERE bannoc = 2024",
                                "SELECT * FROM movimag WHERE anno = 2024 ORDER BY riga, voce"}) {
            auto righe = db.query(t(sql));
            EXPECT_TRUE(righe.ok());
            if (!righe)
                continue;
            for (const data::Row &r : std::as_const(*righe)) {
                QVariantList v;
                for (int i = 0; i < r.size(); ++i)
                    v.append(r.value(i));
                tutto.append(v);
            }
        }
        return tutto;
    }
};

TEST_F(NotaCreditoRegole, TheNoteReversesTheWholeInvoice)
{
    const QList<QVariantList> fattura = fattura2024();
    ASSERT_EQ(contatori(t("A")), (ContatoriArticolo{.qven = 3, .qgia = 97, .valgia = 242.5, .cosmp = 2.5}));
    const qint64 n = stornoBene(storno(2024, 15));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(ultnumFa(2025), 1);

    const data::Row h = testataFattura(2025, n);
    EXPECT_EQ(h.text(t("tipodoc")).trimmed(), TipoNotaCredito);
    const std::pair<const char *, QVariant> attesi[] = {
        {"annofa", 2025},        {"numfa", 1},                   {"dataor", t("2025-02-03")},
        {"datafa", t("2025-02-03")}, {"codtipdoc", t("FA")},     {"fl1ts", t("F")},
        {"cliente", 7},          {"dsccliente", t("L'ALBERO SRL")}, {"codsede", 2},
        {"dscsede", t("MAGAZZINO")}, {"regis", t("R")},          {"commesso", 5},
        {"codlis", t("001")},    {"agente", 3},                  {"codpagamento", 4},
        {"causa", t("VENDITA")}, {"iva01", t("22")},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(h.value(t(campo)).toString(), valore.toString()) << campo;
    // The department is the invoice's own business, not the note's.
    EXPECT_EQ(h.integer(t("codrep")), 0);

    const QList<data::Row> r = righeFatturaLette(2025, n);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].integer(t("bns")), 1);
    EXPECT_EQ(r[0].integer(t("bannoc")), 2025);
    EXPECT_DOUBLE_EQ(r[0].real(t("quantita")), -3);
    EXPECT_DOUBLE_EQ(r[0].real(t("totrig")), -30);
    EXPECT_DOUBLE_EQ(r[0].real(t("prezzo")), 10);
    EXPECT_EQ(r[0].integer(t("annobo")), 2024);
    EXPECT_EQ(r[0].integer(t("numbo")), 15);
    // The invoice's own date, not its line's.
    EXPECT_EQ(r[0].text(t("databo")), t("2024-05-10"));
    EXPECT_EQ(r[0].text(t("bdator")), t("2025-02-03"));
    EXPECT_EQ(r[0].text(t("iva")), t("22"));
    EXPECT_EQ(r[0].text(t("taglia")), t("M"));
    EXPECT_EQ(r[0].text(t("eanrig")), t("EA"));

    // The goods come back with their value, by the note's own posting:
    // the invoice's stays where it is.
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{.qven = 0, .qgia = 100, .valgia = 250, .cosmp = 2.5}));
    EXPECT_EQ(contatoriEan(t("EA")), (ContatoriBarcode{.even = 0, .egia = 100, .flagean = {}}));
    auto giornale = *db.query(t("SELECT * FROM movimag WHERE tabdoc = 'fatmo' AND anno = 2025"));
    ASSERT_EQ(giornale.size(), 1);
    EXPECT_EQ(giornale[0].text(t("datadoc")), t("2025-02-03"));
    EXPECT_EQ(giornale[0].text(t("tipodoc")), items::nomeDocumento(items::Documento::NotaCreditoDaFattura));
    EXPECT_EQ(giornale[0].integer(t("parte")), 7);
    EXPECT_EQ(giornale[0].text(t("movimento")), items::nomeMovimento(items::Movimento::scarico_vendita));
    EXPECT_DOUBLE_EQ(giornale[0].real(t("quantita")), -3);
    // The note's line is linked to the invoice's, which keeps its posting.
    EXPECT_EQ(numeroSql("SELECT COUNT(*) AS n FROM conversioni WHERE tabori = 'fatmo' AND annori = 2024 AND "
                        "numori = 15 AND rigaori = 1 AND tabdst = 'fatmo' AND annodst = 2025 AND rigadst = 1 AND "
                        "spostata = 'N'"),
              1);

    EXPECT_EQ(fattura2024(), fattura);
    totaliComeEditor(2025, n);
}

TEST_F(NotaCreditoRegole, TotalsOfTheNote)
{
    struct Caso {
        const char *nome;
        double bolliScheda, spese;
        double imspes, totiva, totale;
    };
    const Caso casi[] = {
        {"semplice", 0, 0, 0, -6.6, -36.6},
        {"bolli", 2, 0, 0, -6.6, -34.6},
        {"spese", 0, 10, 2.2, -4.4, -24.4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM fatte WHERE anno = 2025")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM fatmo WHERE bannoc = 2025")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM conversioni WHERE annodst = 2025")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE clienti SET bolli = ?, impbol = ? WHERE codcliente = 7"),
                            {c.bolliScheda != 0 ? t("S") : t("N"), c.bolliScheda})
                        .ok());
        const qint64 n = stornoBene(storno(2024, 15, c.spese));
        if (n == 0)
            continue;
        const data::Row h = testataFattura(2025, n);
        EXPECT_EQ(h.text(t("iva01")), t("22"));
        const std::pair<const char *, double> importi[] = {
            {"imp01", -30},        {"ims01", -6.6},       {"totimp", -30},      {"bolli", c.bolliScheda},
            {"spese", c.spese},    {"imspes", c.imspes},  {"totiva", c.totiva}, {"totale", c.totale},
        };
        for (const auto &[campo, valore] : importi)
            EXPECT_NEAR(h.real(t(campo)), valore, 1e-9) << campo;
        totaliComeEditor(2025, n);
    }
}

TEST_F(NotaCreditoRegole, AnInvoiceIsReversedOnceAndANoteReversesToPositive)
{
    const qint64 prima = stornoBene(storno(2024, 15));
    ASSERT_EQ(prima, 1);
    const ContatoriArticolo dopoNota = contatori(t("A"));
    const qint64 fatte = conta("fatte"), fatmo = conta("fatmo"), giornale = conta("movimag");

    auto ancora = creaNotaCredito(db, storno(2024, 15));
    ASSERT_FALSE(ancora.ok());
    EXPECT_EQ(ancora.error().toStdString(), fatturaGiaStornata(2025, prima).toStdString());
    EXPECT_EQ(conta("fatte"), fatte);
    EXPECT_EQ(conta("fatmo"), fatmo);
    EXPECT_EQ(conta("movimag"), giornale);
    EXPECT_EQ(ultnumFa(2025), 1);
    EXPECT_EQ(contatori(t("A")), dopoNota);

    // The note reversed in its turn gives the goods out again.
    const qint64 seconda = stornoBene(storno(2025, prima));
    ASSERT_EQ(seconda, 2);
    const QList<data::Row> r = righeFatturaLette(2025, seconda);
    ASSERT_EQ(r.size(), 1);
    EXPECT_DOUBLE_EQ(r[0].real(t("quantita")), 3);
    EXPECT_DOUBLE_EQ(r[0].real(t("totrig")), 30);
    EXPECT_EQ(r[0].integer(t("numbo")), prima);
    EXPECT_EQ(r[0].integer(t("annobo")), 2025);
    EXPECT_NEAR(testataFattura(2025, seconda).real(t("totale")), 36.6, 1e-9);
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{.qven = 3, .qgia = 97, .valgia = 242.5, .cosmp = 2.5}));
}

} // namespace prove_conversioni_fattura
