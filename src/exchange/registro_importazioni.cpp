#include "exchange/registro_importazioni.h"

#include <QCryptographicHash>

namespace vesk::exchange {

using namespace vesk::data;

TableDecl tabellaImportazioni()
{
    TableDecl t;
    t.name = TabellaImportazioni;
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codutente")).corto().detta(QStringLiteral("Società")),
        text(QStringLiteral("origine"), 10).detta(QStringLiteral("Origine")),
        text(QStringLiteral("nomefile"), 255).detta(QStringLiteral("File")),
        integer(QStringLiteral("dimensione")).positivo().detta(QStringLiteral("Byte")),
        text(QStringLiteral("impronta"), 64).detta(QStringLiteral("SHA-256")),
        dateTime(QStringLiteral("dataora")).detta(QStringLiteral("Data e ora")),
        text(QStringLiteral("esito"), 255).detta(QStringLiteral("Esito")),
        integer(QStringLiteral("ordini")).positivo().detta(QStringLiteral("Ordini")),
    };
    t.indexes = {{QStringLiteral("impronta"), {QStringLiteral("codutente"), QStringLiteral("impronta")}, false}};
    return t;
}

QString improntaFile(const QByteArray &contenuto)
{
    return QString::fromLatin1(QCryptographicHash::hash(contenuto, QCryptographicHash::Sha256).toHex());
}

Result<std::optional<Importazione>> importazioneRiuscita(const Database &db, int societa, const QString &origine,
                                                         const QString &impronta)
{
    auto r = db.first(QStringLiteral("SELECT nomefile, dimensione, dataora, ordini FROM importazioni "
                                     "WHERE codutente = ? AND origine = ? AND impronta = ? AND esito = ? "
                                     "ORDER BY dataora"),
                      {societa, origine, impronta, EsitoImportato});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Importazione>();
    const Row &riga = **r;
    Importazione i;
    i.societa = societa;
    i.origine = origine;
    i.nome = riga.text(QStringLiteral("nomefile"));
    i.dimensione = riga.integer(QStringLiteral("dimensione"));
    i.impronta = impronta;
    i.quando = QDateTime::fromString(riga.text(QStringLiteral("dataora")), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    i.esito = EsitoImportato;
    i.ordini = int(riga.integer(QStringLiteral("ordini")));
    return std::optional<Importazione>(i);
}

Status registraImportazione(const Database &db, const Importazione &i)
{
    auto fatto = db.insert(TabellaImportazioni,
                           {{QStringLiteral("codutente"), i.societa},
                            {QStringLiteral("origine"), i.origine},
                            {QStringLiteral("nomefile"), i.nome.left(255)},
                            {QStringLiteral("dimensione"), i.dimensione},
                            {QStringLiteral("impronta"), i.impronta},
                            {QStringLiteral("dataora"), i.quando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                            {QStringLiteral("esito"), i.esito.left(255)},
                            {QStringLiteral("ordini"), i.ordini}});
    if (!fatto)
        return fatto.failure();
    return {};
}

} // namespace vesk::exchange
