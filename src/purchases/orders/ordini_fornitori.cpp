#include "purchases/orders/ordini_fornitori.h"

namespace vesk::purchases::orders {

documents::Disposizione disposizioneOrdiniFornitore()
{
    documents::Disposizione d = documents::disposizione(QStringLiteral("testao"), QStringLiteral("ordini"),
                                                        documents::Lato::Acquisto);
    d.stato = QStringLiteral("fl2ts");
    return d;
}

} // namespace vesk::purchases::orders
