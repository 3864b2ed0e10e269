#include "documents/editore_cliente.h"

#include "core/formato.h"
#include "core/messaggi.h"

#include <QLineEdit>

namespace vesk::documents {

using data::rtrim;

Campo EditoreCliente::rigaNumeroDocumento()
{
    using Finestra = EditoreCliente;
    return Campo{VESK_CASELLA(numerw), u"numero", u"Numero", Formato::Intero}.conLarghezza(10).conLimiti(0, 32767).poiA(&dataw);
}

Campo EditoreCliente::rigaData(std::function<bool()> invio)
{
    using Finestra = EditoreCliente;
    return Campo{VESK_CASELLA(dataw), {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente().conVerifica(std::move(invio));
}

Campo EditoreCliente::rigaCliente(QStringView etichetta, std::function<bool()> invio)
{
    return parte_.riga(CartaParte::Codice, etichetta, 10).nellaColonna(u"cliente", Formato::Intero).conVerifica(std::move(invio));
}

Campo EditoreCliente::rigaSede(std::function<bool()> invio)
{
    return parte_.riga(CartaParte::Sede, u"Sede ", 5).nellaColonna(u"codsede", Formato::Intero).conVerifica(std::move(invio));
}

std::pair<qint64, int> EditoreCliente::testataLetta(const data::Row &t)
{
    const qint64 cliente = t.integer(QStringLiteral("cliente"));
    const int sede = int(t.integer(QStringLiteral("codsede")));
    listino_ = rtrim(t.text(QStringLiteral("codlis")));
    if (const auto d = leggiData(dataBreve(t.text(QStringLiteral("dataor")))))
        data_ = *d;
    // The name as stored; the customer's card, when it is read, shows its own.
    descliw->setText(rtrim(t.text(QStringLiteral("dsccliente"))));
    desedew->setText(rtrim(t.text(QStringLiteral("dscsede"))));
    codcliw->setText(QString::number(cliente));
    codsedw->setText(QString::number(sede));
    return {cliente, sede};
}

void EditoreCliente::dopoDomanda(const QString &domanda, const QString &titolo, const std::function<Status()> &passo)
{
    if (domandaNo(domanda, titolo, Icona::Errore, this))
        passoEChiudi(passo);
}

void EditoreCliente::passoEChiudi(const std::function<Status()> &passo)
{
    if (Status s = passo(); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    close();
}

} // namespace vesk::documents
