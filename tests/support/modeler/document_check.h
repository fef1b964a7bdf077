#pragma once

#include "document/model/document.h"

#include <gtest/gtest.h>

namespace vandrel {

/// Every index of every mesh, bone link, texture slot and selection element names something that exists.
[[nodiscard]] testing::AssertionResult isSoundDocument(const edit3dDef& document);

/// What a file holds of the object, with each texture named by its address.
[[nodiscard]] std::string storedForm(const editObj3dDef& object);

/// The stored forms of the document's objects, sorted, so that their order does not count.
[[nodiscard]] std::vector<std::string> storedObjects(const edit3dDef& document);

} // namespace vandrel
