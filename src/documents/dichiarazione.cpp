#include "documents/dichiarazione.h"

#include <QHash>
#include <mutex>

namespace vesk::documents {

using namespace vesk::data;

namespace {

struct Registro {
    std::mutex guardia;
    QHash<QString, DichiarazioneDocumento> tipi;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

void dichiaraDocumento(const DichiarazioneDocumento &d)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    r.tipi.insert(d.nome, d);
}

std::optional<DichiarazioneDocumento> dichiarazione(const QString &nome)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    auto it = r.tipi.constFind(nome);
    if (it == r.tipi.cend())
        return std::nullopt;
    return *it;
}

std::optional<DichiarazioneDocumento> dichiarazioneDellaTestata(const QString &testata)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    for (const DichiarazioneDocumento &d : std::as_const(r.tipi))
        if (d.disposizione.testata.compare(testata, Qt::CaseInsensitive) == 0)
            return d;
    return std::nullopt;
}

PassoDocumento passoTotali(const DichiarazioneDocumento &d, TotaliDocumento *totali, QList<int> scritte)
{
    if (d.totali == FamigliaTotali::Fattura) {
        const Disposizione disposizione = d.disposizione;
        return [disposizione](const Database &db, const ChiaveDocumento &k) {
            return scriviTotaliFattura(db, disposizione, k);
        };
    }
    if (!totali)
        return {};
    return passoTotaliRighe(d.disposizione, *totali, std::move(scritte));
}

void applica(const DichiarazioneDocumento &d, SalvataggioDocumento &s, TotaliDocumento *totali, QList<int> scritte)
{
    s.disposizione = d.disposizione;
    numera(s, d.numerazione);
    s.totali = passoTotali(d, totali, std::move(scritte));
}

} // namespace vesk::documents
