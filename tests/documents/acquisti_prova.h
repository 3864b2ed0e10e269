#pragma once
// Purchase tables of the tests' own, on the purchase form of the shared
// layouts: a supplier's order with two status fields (`fl2ts` open,
// delivered, invoiced; `flagst` printed) and the delivery note made from
// it, with their layouts.  No folder of the program declares them: the
// document pieces must serve a supplier's documents they have never
// heard of.

#include "data/schema.h"
#include "documents/disposizione.h"
#include "documents/stati.h"

namespace vesk::test {

inline QString ap(const char *t) { return QString::fromUtf8(t); }

inline data::Schema schemaAcquistiProva()
{
    using documents::Lato;
    data::Schema s;
    s.add(documents::tabellaTestata(ap("ordprova"), Lato::Acquisto,
                                    {data::text(ap("fl2ts"), 1), data::text(ap("flagst"), 1), data::real(ap("totale"))}));
    s.add(documents::tabellaRighe(ap("ordprovamo"), Lato::Acquisto, {}));
    s.add(documents::tabellaTestata(ap("bolprova"), Lato::Acquisto, {data::text(ap("flagfa"), 1)}));
    s.add(documents::tabellaRighe(ap("bolprovamo"), Lato::Acquisto, {}));
    return s;
}

// The supplier's orders, listed and selected by `fl2ts`.
inline documents::Disposizione ordiniProva()
{
    documents::Disposizione d = documents::disposizione(ap("ordprova"), ap("ordprovamo"), documents::Lato::Acquisto);
    d.stato = ap("fl2ts");
    return d;
}

inline documents::Disposizione bolleProva()
{
    return documents::disposizione(ap("bolprova"), ap("bolprovamo"), documents::Lato::Acquisto);
}

inline void dichiaraStatiAcquistiProva()
{
    using documents::Stato;
    documents::dichiaraStati({ap("ordprova"),
                              {{ap("fl2ts"), {{ap("O"), Stato::Aperto}, {ap("B"), Stato::Convertito}, {ap("F"), Stato::Fatturato}}},
                               {ap("flagst"), {{ap("N"), Stato::Aperto}, {ap("S"), Stato::Aperto}}}}});
}

// An order header of supplier `fornitore`.
inline data::Values ordineProva(int anno, qint64 numero, const char *data, qint64 fornitore, const char *nome,
                                const char *stato, const char *tipo = "ORDFOR", double totale = 0)
{
    return {{ap("codutente"), 1},          {ap("anno"), anno},        {ap("numero"), numero},
            {ap("dataor"), ap(data)},      {ap("codfor"), fornitore}, {ap("dscfornitore"), ap(nome)},
            {ap("tipodoc"), ap(tipo)},     {ap("fl2ts"), ap(stato)},  {ap("flagst"), ap("N")},
            {ap("totale"), totale}};
}

} // namespace vesk::test
