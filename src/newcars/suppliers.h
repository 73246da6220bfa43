// The supplier directory of the new-vehicle price list: every price names the company that
// supplied it (a manufacturer, an importer or a dealer) by a small code.
#pragma once

#include <string>
#include <string_view>

namespace cenoskop {

// Number of entries of the directory; the codes run from 1 to this.
inline constexpr int kSupplierCount = 97;

// The supplier's name (cp1251) for a supplier code given as text, read as a whole number.
// A code without an entry (0, negative, beyond the directory) or a text that is not a whole
// number gives "", silently.
std::string GetSupplierFromCode(std::string_view code);

}  // namespace cenoskop
