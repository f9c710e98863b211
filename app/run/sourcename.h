// The learner's source file is always "lauf" plus the language's extension;
// messages are recognised by this name.
#pragma once

#include <QLatin1StringView>

inline constexpr QLatin1StringView kSourceBaseName("lauf");
