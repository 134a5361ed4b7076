/*
 * Checks payroll lists whose delivered rows are protected, driving them through the same form and
 * delete routines the program uses. A table of lists feeds both tests, so each list goes through
 * the same steps. Results are read back by SQL over the session's owner connection, and refusals
 * are recognised by the message texts the session's prompter collected.
 */
#include "support/ClientSession.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One protected payroll list: its class (and folder), the codes it is delivered
// with and its table.
struct TZoznam {
  int nTrieda;
  // The codes are joined by commas without spaces in ascending order, exactly as string_agg
  // returns them, because the two strings are compared whole.
  const char *sTabulka, *sDodane;
};

// A list added here is run by both tests; its lowest-numbered record must carry code 001, which
// the deletion test expects literally.
const TZoznam aZoznamy[] = {
    {913, "ksz.mzd_druh_ppv", "001,002,003,004,005"},
};

class MZD_ChranenyZoznam : public ::testing::Test {
protected:
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // A new record saved through the class's form; its number, 0 when refused.
  int Uloz(int nTrieda, const QString& sRefer, const QString& sNazov) {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(nTrieda, p));
    EXPECT_TRUE(p->FReset(nTrieda));
    // Checked before any field is filled, so the N comes from the form's reset and not from this
    // test.
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("ochrana")).AsString(), QStringLiteral("N"));
    p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sRefer);
    p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(sNazov);
    return p->FUpdate(true) ? p->nCislo_subjektu : 0;
  }
  TClientSession t;
};

} // namespace

// Every list comes with its protected rows, which are not deleted; a clerk's own
// row is saved unprotected and deleted.
TEST_F(MZD_ChranenyZoznam, DeliveredRowsAreProtected) {
  for (const TZoznam& z : aZoznamy) {
    SCOPED_TRACE(z.nTrieda);
    const TSYS_Params key{{QStringLiteral("z"), z.nTrieda}};
    // The table name goes in through arg because SQL cannot bind an identifier; the class number
    // is bound as :z.
    EXPECT_EQ(Owner(QStringLiteral("SELECT string_agg(s.refer, ',' ORDER BY s.refer) FROM ksz.subjekty s JOIN %1 t "
                                   "ON t.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = :z AND t.ochrana = 'A'")
                        .arg(S(z.sTabulka)),
                    key)
                  .toString(),
              S(z.sDodane));
    const int nDodany = Owner(QStringLiteral("SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = :z"), key).toInt();
    // Emptied so that the text found below can only come from this deletion.
    t.prompter.aMessages.clear();
    EXPECT_FALSE(DeleteSubjekt(nDodany));
    EXPECT_TRUE(t.Messages().contains(S("Záznam č. 001 je systémový, vymazanie nie je povolené !")))
        << t.Messages().toStdString();
    EXPECT_EQ(GetReferSubjektu(nDodany), QStringLiteral("001"));

    const int nVlastny = Uloz(z.nTrieda, QStringLiteral("901"), QStringLiteral("Vlastný"));
    ASSERT_GT(nVlastny, 0) << t.Messages().toStdString();
    ASSERT_TRUE(DeleteSubjekt(nVlastny)) << t.Messages().toStdString();
    EXPECT_EQ(Owner(QStringLiteral("SELECT count(*) FROM %1 WHERE cislo_subjektu = :c").arg(S(z.sTabulka)),
                    {{QStringLiteral("c"), nVlastny}})
                  .toInt(),
              0);
  }
}

// The code and then the name must be filled.
TEST_F(MZD_ChranenyZoznam, CodeAndNameAreRequired) {
  for (const TZoznam& z : aZoznamy) {
    SCOPED_TRACE(z.nTrieda);
    t.prompter.aMessages.clear();
    EXPECT_EQ(Uloz(z.nTrieda, QString(), QString()), 0);
    EXPECT_TRUE(t.Messages().contains(S("Kód je povinný údaj !"))) << t.Messages().toStdString();
    t.prompter.aMessages.clear();
    // The code is filled this time, so the check reaches the name; two spaces count as empty.
    EXPECT_EQ(Uloz(z.nTrieda, QStringLiteral("902"), QStringLiteral("  ")), 0);
    EXPECT_TRUE(t.Messages().contains(S("Názov je povinný údaj !"))) << t.Messages().toStdString();
  }
}
