// Every item window fits a 1366 x 768 screen whose taskbar leaves 728
// pixels, title bar included, so that none has to start at the screen's
// top edge.

#include "items/Art14.h"
#include "items/Art14b.h"
#include "pricelists/Art14c.h"
#include "items/art03.h"
#include "items/art03a.h"
#include "items/art06.h"
#include "items/art09.h"
#include "items/art09a.h"
#include "items/art17.h"
#include "items/art18.h"
#include "purchases/orders/ean02.h"
#include "items/lis01.h"
#include "items/lis02.h"
#include "items/lis02a.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace vesk;

namespace {

// Height of the screen left by the taskbar, less the title bar.
constexpr int AltezzaUtile = 728 - 32;

template <class W>
std::pair<const char *, std::function<QWidget *()>> finestra(const char *nome)
{
    return {nome, [] { return new W; }};
}

} // namespace

TEST(FinestreArticoli, EveryItemWindowFitsAScreenWithATaskbar)
{
    const std::pair<const char *, std::function<QWidget *()>> finestre[] = {
        finestra<art03>("art03"),   finestra<art03a>("art03a"), finestra<art06>("art06"),
        finestra<art09>("art09"),   finestra<art09a>("art09a"), finestra<art17>("art17"),
        finestra<art18>("art18"),   finestra<ean02>("ean02"),   finestra<lis01>("lis01"),
        finestra<lis02>("lis02"),   finestra<lis02a>("lis02a"), finestra<Art14>("Art14"),
        finestra<Art14b>("Art14b"), finestra<Art14c>("Art14c"),
    };
    for (const auto &[nome, crea] : finestre) {
        SCOPED_TRACE(nome);
        std::unique_ptr<QWidget> w(crea());
        w->adjustSize();
        EXPECT_LE(w->height(), AltezzaUtile);
        EXPECT_LE(w->width(), 1366);
    }
}
