// The coded cells of a model: body type, engine type and drive. One table of body-type codes
// serves both the characteristics (code to text) and the body-type filter (text to codes).
#pragma once

#include <string>
#include <string_view>

namespace cenoskop {

// The text shown for a body-type code (exact, case-sensitive; Latin and Cyrillic letters are
// different codes); a code outside the table is shown as it is.
std::string BodyTypeName(std::string_view code);

// The text shown for an engine-type code, compared after cp1251 upper-casing; a code outside
// the table is shown as stored.
std::string EngineTypeName(std::string_view code);

// The text shown for a drive code, compared after cp1251 upper-casing; a code outside the
// table is shown as stored.
std::string DriveName(std::string_view code);

// Whether the text of the body-type filter box accepts a model's body-type code. A text that
// names no body type (typed by hand) accepts no code. "-- любой --" is not handled here.
bool BodyTypeAccepts(std::string_view comboText, std::string_view code);

// Whether the text of the engine-type filter box accepts a model's engine-type code (exact
// comparison): "Бензин" accepts "Б", "Дизель" accepts "Д"; any other text accepts none.
bool EngineTypeAccepts(std::string_view comboText, std::string_view code);

}  // namespace cenoskop
