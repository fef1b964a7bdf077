#pragma once

#include "document/model/document.h"

#include <gtest/gtest.h>

namespace vandrel {

/// Every index of every mesh, bone link, texture slot and selection element names something that exists.
[[nodiscard]] testing::AssertionResult isSoundDocument(const edit3dDef& document);

} // namespace vandrel
