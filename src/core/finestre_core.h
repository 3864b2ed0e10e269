#pragma once

namespace vesk {
class Registro;
namespace core {
// The windows of login and administration.
void registerWindows(Registro &registro);
} // namespace core
} // namespace vesk
