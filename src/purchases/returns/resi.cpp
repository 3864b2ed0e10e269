#include "purchases/returns/resi.h"

namespace vesk::purchases::returns {

documents::Disposizione disposizioneResi()
{
    documents::Disposizione d = documents::disposizione(TabellaResi, TabellaRigheResi);
    // Returns have no states.
    d.stato.clear();
    // The header keeps its three totals only.
    d.slotOmaggi = false;
    return d;
}

} // namespace vesk::purchases::returns
