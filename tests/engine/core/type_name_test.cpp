#include "engine/core/type_name.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "game/board/boosters/boosters_config.h"
#include "game/framework/localization/localization.h"

namespace {

struct Local {};

template <class T>
struct Holder {};

template <class A, class B>
struct Two {};

std::string Demangled(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

// The game's own reader must name every kind of type it is asked about as the ABI's full demangler does,
// since configurations are looked up by these names.
TEST(TypeName, ClassesAreNamedAsTheFullDemanglerNamesThem) {
    const std::type_info* types[] = {&typeid(Quendal::GameFramework::Localization),
                                     &typeid(BoosterConfig),
                                     &typeid(SingletonMonoNoAutoGen<BoostersConfig>),
                                     &typeid(Local),
                                     &typeid(Holder<Local>),
                                     &typeid(Holder<Holder<int>>),
                                     &typeid(Two<Local, Holder<Local>>),
                                     &typeid(Two<Two<int, Local>, Two<Local, Local>>),
                                     &typeid(unsigned long long)};
    for (const std::type_info* type : types) EXPECT_EQ(FullTypeName(*type), Demangled(*type));

    EXPECT_EQ(FullTypeName(typeid(Quendal::GameFramework::Localization)),
              "Quendal::GameFramework::Localization");
    EXPECT_EQ(ShortTypeName(typeid(Quendal::GameFramework::Localization)), "Localization");
    EXPECT_EQ(ShortTypeName(typeid(Holder<Local>)), "Holder<(anonymous namespace)::Local>");
}

TEST(TypeName, ANameItCannotReadStaysAsTheAbiWroteIt) {
    // std::map's allocator refers back to the key and value types.
    const std::type_info& type = typeid(std::map<std::string, int>);
    EXPECT_EQ(FullTypeName(type), type.name());
}

}  // namespace
