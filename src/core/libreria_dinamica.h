#pragma once
// Libraries the program loads the first time it needs them rather than
// when it starts (most sessions never write a workbook, check an
// e-invoice or send a file, and each library loaded at start-up costs
// time before the first window shows).

#include <dlfcn.h>
#include <initializer_list>

namespace vesk::dinamica {

// The first of `nomi` that loads, kept for the rest of the process;
// nullptr when none does.
inline void *apri(std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi)
        if (void *libreria = dlopen(nome, RTLD_NOW | RTLD_LOCAL))
            return libreria;
    return nullptr;
}

// Points `funzione` at the library's function `nome`; false when missing.
template <class F>
bool simbolo(void *libreria, const char *nome, F &funzione)
{
    funzione = libreria ? reinterpret_cast<F>(dlsym(libreria, nome)) : nullptr;
    return funzione != nullptr;
}

} // namespace vesk::dinamica
