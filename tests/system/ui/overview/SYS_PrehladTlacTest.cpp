#include "OperationsFixture.h"

#include <gtest/gtest.h>

namespace {

const QString sChyba = QStringLiteral("Chyba pri spustení zostavy !\r\rChybové hlásenie:\r");

// What the report launcher was handed.
struct TSpustenie {
  int nTrieda = 0, nZlozka = 0, nZostava = 0, nAktualny = 0;
  QList<int> aSubjekty;
  int nPocet = 0; // launches
};

// Puts a recording launcher in place for the test's lifetime.
struct TZaznamLaunchera {
  TSpustenie s;
  TSYS_ZostavaLauncher fOld = SYS_ZostavaLauncher();
  TZaznamLaunchera() {
    SYS_ZostavaLauncher() = [this](int nTrieda, int nZlozka, int nZostava, const QList<int>& a, int nAktualny) {
      s = {nTrieda, nZlozka, nZostava, nAktualny, a, s.nPocet + 1};
    };
  }
  ~TZaznamLaunchera() { SYS_ZostavaLauncher() = fOld; }
};

// The partners' list in a grid without the key column.
class TBezKlucaPrehlad : public TSYS_PrehladGridForm {
public:
  TBezKlucaPrehlad() {
    Hlavicka.SQL = TSMP_PartnerPrehlad().Hlavicka.SQL;
    DevGrid->AddColumn(QStringLiteral("refer"));
    DevGrid->AddColumn(QStringLiteral("nazov"));
  }
};

struct TTlac : TOperations {
  TSMP_PartnerPrehlad prehlad;
  TTlac() {
    for (int i = 1; i <= 5; ++i)
      AddPartner(9001, QStringLiteral("P%1").arg(i), i % 2 ? QStringLiteral("Nitra") : QStringLiteral("Trnava"));
    prehlad.nTriedaG = 9001;
    prehlad.nZlozkaG = 9001;
    EXPECT_TRUE(prehlad.FRetrieve(QString(), false));
    prompter.aMessages.clear();
  }
  void AddZostavy(const QString& sValues) {
    AsOwner(QStringLiteral("INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny) VALUES ") +
            sValues);
  }
};

} // namespace

// The default report runs for the marked rows as shown: the launcher gets one entry
// per selected row, 0 for a group row, with the current row's record.
TEST(SYS_PrehladTlac, DefaultReportForMarkedRows) {
  TTlac t;
  t.AddZostavy(QStringLiteral("(9102, 9001, 'Zoznam', 'TREP_ParamForm', 'A'), (9101, 9001, 'Štítky', 'TREP_ParamForm', 'A'), "
                              "(9100, 9001, 'Adresy', 'TREP_ParamForm', 'N'), (9000, 9002, 'Iná trieda', 'TREP_ParamForm', 'A')"));
  TZaznamLaunchera launcher;
  t.prehlad.DevGrid->SetGroupIndex(t.prehlad.DevGrid->FindColumn(QStringLiteral("obec")), 0);
  t.prehlad.DevGrid->ExpandAll();
  ASSERT_TRUE(t.prehlad.Hlavicka.Locate(QStringLiteral("refer"), QStringLiteral("P4")));
  const int nAktualny = t.prehlad.Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  t.prehlad.mniOznacClick();
  const QList<int> aShown = t.prehlad.DevGrid->DisplayedRecords();
  ASSERT_EQ(aShown.size(), 5);

  t.prehlad.mniTlacClick();
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
  ASSERT_EQ(launcher.s.nPocet, 1);
  EXPECT_EQ(launcher.s.nZostava, 9101) << "the lowest numbered default report of the class";
  EXPECT_EQ(launcher.s.nTrieda, 9001);
  EXPECT_EQ(launcher.s.nZlozka, 9001);
  EXPECT_EQ(launcher.s.nAktualny, nAktualny);
  // Two groups, each a 0 before its records, the records in the order shown.
  ASSERT_EQ(launcher.s.aSubjekty.size(), 7);
  EXPECT_EQ(launcher.s.aSubjekty.count(0), 2);
  EXPECT_EQ(launcher.s.aSubjekty.first(), 0);
  QList<int> aRecords = launcher.s.aSubjekty;
  aRecords.removeAll(0);
  EXPECT_EQ(aRecords, aShown);

  // Without a selection the launcher gets no records.
  t.prehlad.DevGrid->ClearSelection();
  t.prehlad.mniTlacClick();
  EXPECT_EQ(launcher.s.nPocet, 2);
  EXPECT_TRUE(launcher.s.aSubjekty.isEmpty());
}

// The failures of the print, each wrapped in the one text of a failed report run.
TEST(SYS_PrehladTlac, Failures) {
  struct TCase {
    const char* sZostavy; // rows of ksz.zostavy, or none
    bool bBezStlpca;      // the list lacks the column cislo_subjektu
    const char* sPricina;
  };
  const TCase aCases[] = {
      {nullptr, false, "Okno nemá nastavenú predvolenú tlačovú zostavu, používajte prosím menu \"Zostavy\" !"},
      {"(9101, 9001, 'Štítky', 'TREP_ParamForm', 'N')", false,
       "Okno nemá nastavenú predvolenú tlačovú zostavu, používajte prosím menu \"Zostavy\" !"},
      {"(9101, 9001, 'Štítky', 'TREP_ParamForm', 'A')", false, "Objekt nie je implementovaný !"},
      {"(9101, 9001, 'Štítky', 'TREP_ParamForm', 'A')", true,
       "Chyba pri spustení zostavy - prehľad neobsahuje stľpec cislo_subjektu !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sPricina);
    TTlac t;
    if (c.sZostavy)
      t.AddZostavy(QString::fromUtf8(c.sZostavy));
    TBezKlucaPrehlad bezKluca;
    bezKluca.nTriedaG = 9001;
    bezKluca.nZlozkaG = 9001;
    ASSERT_TRUE(bezKluca.FRetrieve(QString(), false));
    TSYS_PrehladGridForm& prehlad = c.bBezStlpca ? static_cast<TSYS_PrehladGridForm&>(bezKluca) : t.prehlad;
    prehlad.mniOznacClick();
    prehlad.mniTlacClick();
    EXPECT_EQ(t.Messages(), sChyba + QString::fromUtf8(c.sPricina));
  }
}
