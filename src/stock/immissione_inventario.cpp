#include "stock/immissione_inventario.h"

namespace vesk::stock {

Status controllaRigaInventario(const data::Values &riga)
{
    const std::pair<QString, QString> richiesti[] = {
        {QStringLiteral("desart"), MsgMancaDescrizione}, {QStringLiteral("umart"), MsgMancaUnita},
        {QStringLiteral("imbart"), MsgMancaImballo},     {QStringLiteral("przart"), MsgMancaPrezzo},
        {QStringLiteral("ivart"), MsgMancaIva},
    };
    for (const auto &[campo, messaggio] : richiesti) {
        QVariant valore;
        for (const auto &[nome, v] : riga)
            if (nome.compare(campo, Qt::CaseInsensitive) == 0)
                valore = v;
        if (!valore.isValid() || valore.isNull() || valore.toString().trimmed().isEmpty())
            return fail(messaggio);
    }
    return {};
}

} // namespace vesk::stock
