#pragma once

#include <string>
#include <typeinfo>

/// The name of a type with its namespaces, such as "Quendal::GameFramework::Localization".
std::string FullTypeName(const std::type_info& type);
/// The name of a type without its namespaces.
std::string ShortTypeName(const std::type_info& type);
