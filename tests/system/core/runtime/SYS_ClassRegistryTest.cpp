/*
 * Registers two classes under a common base at namespace scope, then has the registry of that base
 * build one from its name and checks which names it finds.
 */
#include "system/core/runtime/SYS_ClassRegistry.h"

#include <gtest/gtest.h>

namespace {
struct TSample {
  virtual ~TSample() = default;
  virtual QString Kind() const { return QStringLiteral("base"); }
};
struct TSYS_SampleForm : TSample {
  QString Kind() const override { return QStringLiteral("form"); }
};
// Derives from the other registered class, not straight from TSample, so one created object can
// show both its own Kind and the cast to the middle class.
struct TSYS_SampleDokladForm : TSYS_SampleForm {
  QString Kind() const override { return QStringLiteral("doklad"); }
};
KOLMAR_REGISTER_CLASS(TSample, TSYS_SampleForm);
KOLMAR_REGISTER_CLASS(TSample, TSYS_SampleDokladForm);
} // namespace

TEST(SYS_ClassRegistry, CreatesByCatalogueName) {
  const auto& registry = TSYS_ClassRegistry<TSample>::Instance();
  auto form = registry.Create(QStringLiteral("TSYS_SampleDokladForm"));
  ASSERT_TRUE(form);
  EXPECT_EQ(form->Kind(), QStringLiteral("doklad"));
  EXPECT_NE(dynamic_cast<TSYS_SampleForm*>(form.get()), nullptr) << "inheritance is kept";
  // A name that isn't registered gives null, not an exception, so a caller has to test the result
  // before using it.
  EXPECT_EQ(registry.Create(QStringLiteral("TSYS_Unknown")), nullptr);
  EXPECT_EQ(registry.Create(QStringLiteral("tsys_sampleform")), nullptr) << "names are exact";
  EXPECT_TRUE(registry.Contains(QStringLiteral("TSYS_SampleForm")));
}
