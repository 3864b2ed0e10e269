#include "sales/register/registro_fatture.h"

namespace vesk::sales::emesse {

using namespace vesk::data;

QList<documents::CampoDocumenti> campiRegistroFatture()
{
    const auto c = [](const char *campo, const char *intestazione) {
        return documents::CampoDocumenti{QString::fromLatin1(campo), QString::fromLatin1(intestazione)};
    };
    return {c("sel", "Sel"),
            c("dataor", "Data"),
            c("numero", "Numero"),
            c("dsccliente", "Ragione Sociale"),
            c("dscsede", "Sede"),
            c("totimp", "Imponibile"),
            c("totiva", "Iva"),
            c("totale", "Totale"),
            c("tipodoc", "Tipo Doc."),
            c("anno", "Anno"),
            c("codlis", "Listino"),
            c("fl1ts", "Blocco"),
            c("gxml", "Inviata PEC"),
            c("codtipdoc", "Numeratore"),
            c("cliente", "Cod. Cliente"),
            c("ora", "Ora"),
            c("trxae", "Inviata AE")};
}

QStringList campiTotaliRegistro()
{
    return {QStringLiteral("totimp"), QStringLiteral("totiva"), QStringLiteral("totale")};
}

Status segnaFattura(const Database &db, const documents::ChiaveDocumento &chiave, bool segnata)
{
    // The mark leaves the invoice as it is, whatever its state.
    documents::CambioStati c;
    c.disposizione = documents::disposizione(QStringLiteral("fatte"), QStringLiteral("fatmo"));
    c.documenti = {chiave};
    c.campo = QStringLiteral("sel");
    c.valore = segnata ? SelSegnata : QString();
    c.azione = documents::Azione::Segna;
    c.assentiIgnorati = true;
    auto scritte = documents::cambiaStati(db, c);
    if (!scritte)
        return scritte.failure();
    if (*scritte == 0)
        return fail(MsgRigaNonInArchivio, Causa::Scomparsa);
    return {};
}

QString ripeti(const QString &testo, int volte) { return volte <= 0 ? QString() : testo.repeated(volte); }

QString conRigaStato(const QString &attuale, const QString &ora, const QString &riga)
{
    const QString nuova = ora + QStringLiteral(": ") + riga;
    return attuale.isEmpty() ? nuova : attuale + QStringLiteral("\r\n") + nuova;
}

} // namespace vesk::sales::emesse
