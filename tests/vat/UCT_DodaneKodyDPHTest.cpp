#include "vat/VatClient.h"

#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <gtest/gtest.h>

// A VAT document of a new client posts on a delivered VAT code with no VAT account
// set by hand: the code's rate of the document's day and its delivered VAT account,
// the self-assessed codes on their own VAT accounts.
TEST(UCT_DodaneKodyDPH, VatDocumentsPostOnTheDeliveredCodes) {
  struct TCase {
    bool bVstup;
    const char* sKod;
    const char* sDennik;
  } const aCases[] = {
      {true, "001", "343100|518001|23.00"},  {true, "002", "343100|518001|19.00"},
      {true, "003", "343100|518001|5.00"},   {true, "007", "343110|518001|23.00"},
      {false, "101", "518001|343200|23.00"}, {false, "102", "518001|343200|19.00"},
      {false, "107", "518001|343210|23.00"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sKod);
    TVatClient t;
    const int nKod = GetCisloSubjektu(QString::fromLatin1(c.sKod), 26);
    ASSERT_GT(nKod, 0);
    TVatClient::TRiadok r;
    r.nSadzba = nKod;
    const int nDoklad = t.Doklad(c.bVstup, QDate(2026, 6, 1), {r});
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    const QStringList aLog = t.Uctuj(c.bVstup, nDoklad);
    EXPECT_EQ(t.Dennik(nDoklad), QStringList{QString::fromLatin1(c.sDennik)}) << aLog.join(QStringLiteral(" / ")).toStdString();
  }
}
