#include "support/SMP_FakturaForm.h"
#include "system/ui/forms/DokladClient.h"

namespace {

// A form marked as an invoice form learns, when created by class, whether the
// invoices of the working year are closed: both the invoices and the year itself.
// Other forms are never told.
TEST(SYS_CreateTriedaForm, InvoiceFormsLearnOfClosedInvoices) {
  TDokladClient t;
  const struct {
    const char* sForm;
    const char* sFaktury;
    const char* sUzavrety;
    bool bPocStavFaktury;
  } aCases[] = {
      {"TSMP_FakturaForm", "A", "A", true},
      {"TSMP_FakturaForm", "A", "N", false},
      {"TSMP_FakturaForm", "N", "A", false},
      {"TSMP_DokladForm", "A", "A", false},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.sForm) + " " + c.sFaktury + c.sUzavrety);
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.triedy SET trieda_form = :form WHERE cislo_triedy = :trieda"),
                         {{QStringLiteral("form"), QString::fromLatin1(c.sForm)},
                          {QStringLiteral("trieda"), SampleModule::nTriedaDoklad}});
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET faktury = :f, uzavrety = :u WHERE rok = 2026"),
                         {{QStringLiteral("f"), QString::fromLatin1(c.sFaktury)},
                          {QStringLiteral("u"), QString::fromLatin1(c.sUzavrety)}});
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(SampleModule::nTriedaDoklad, p)) << t.LastMessage().toStdString();
    EXPECT_EQ(p->metaObject()->className(), std::string(c.sForm));
    EXPECT_EQ(p->bPocStavFaktury, c.bPocStavFaktury);
  }
  EXPECT_TRUE(t.Messages().isEmpty()) << t.LastMessage().toStdString();
}

} // namespace
