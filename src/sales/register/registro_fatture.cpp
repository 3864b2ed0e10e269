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
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto scritte = db.exec(QStringLiteral("UPDATE fatte SET sel = ? WHERE codutente = ? AND anno = ? AND numero = ?"),
                           {segnata ? SelSegnata : QStringLiteral(""), chiave.societa, chiave.anno, chiave.numero});
    if (!scritte)
        return scritte.failure();
    if (*scritte == 0)
        return fail(MsgRigaNonInArchivio, Causa::Scomparsa);
    return tx.commit();
}

QString ripeti(const QString &testo, int volte) { return volte <= 0 ? QString() : testo.repeated(volte); }

QString conRigaStato(const QString &attuale, const QString &ora, const QString &riga)
{
    const QString nuova = ora + QStringLiteral(": ") + riga;
    return attuale.isEmpty() ? nuova : attuale + QStringLiteral("\r\n") + nuova;
}

} // namespace vesk::sales::emesse
