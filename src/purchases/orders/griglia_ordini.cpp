#include "purchases/orders/griglia_ordini.h"

#include "purchases/orders/orders.h"

namespace vesk::purchases::orders {

ImpostazioneGriglia grigliaRigheOrdine()
{
    ImpostazioneGriglia g;
    g.tabella = tabellaOrdini();
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    g.mostra({{s("bns"), s("Ns")}, {s("articoli"), s("Codice")}, {s("eanrig"), s("Ean")},
              {s("descrizione"), s("Descrizione")}, {s("unitam"), s("UM")}, {s("quantita"), s("Q.ord")},
              {s("quanci"), s("Q.con")}, {s("costob"), s("Costo B.")}, {s("sc1ord"), s("Sco1")},
              {s("sc2ord"), s("Sco2")}, {s("sc3ord"), s("Sco3")}, {s("costof"), s("Costo F.")},
              {s("totrig"), s("Totale")}, {s("iva"), s("Iva")}, {s("bflag1"), s("Stato")}, {s("bflag2"), s("SM")},
              {s("bannoc"), s("Anno")}, {s("bnumer"), s("Numero")}, {s("codutente"), s("Società")},
              {s("bns"), s("Ns")}, {s("datbol"), s("Data bolla")}, {s("numbol"), s("Nr.Bolla")},
              {s("codafo"), s("Cod.Art.Forn.")}, {s("collic"), s("Colli cons.")}, {s("colli"), s("Colli")}});
    g.filtro = QStringLiteral(" WHERE codutente = ? AND bannoc = ? AND bnumer = ?");
    g.parametri = {0, 0, 0};
    g.ordine = QStringLiteral("bannoc, bnumer, bns");
    g.larghezze = {300, 1500, 1500, 3000, 350, 800, 800, 900, 500, 500, 500, 900, 900,
                   400, 500, 500, 600, 800, 600, 300, 1100, 900, 1100, 800, 700};
    // The order's key repeated on every line says nothing here.
    g.nascoste = {16, 17, 18, 19};
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    return g;
}

void leggiRigheOrdine(GrigliaRighe *griglia, const data::Database &db, const documents::ChiaveDocumento &documento)
{
    // The lines an editor shows without scrolling.
    constexpr int RigheInVista = 24;
    griglia->impostazione().parametri = {documento.societa, documento.anno, documento.numero};
    if (griglia->database().isOpen())
        griglia->aggiorna();
    else
        griglia->apri(db);
    const int righe = griglia->righe();
    if (righe > 0)
        griglia->vaiARiga(righe > RigheInVista ? righe - 1 : 0);
}

} // namespace vesk::purchases::orders
