#include "accounting/posting/UCT_JUDruhyPVForm.h"
#include "accounting/posting/UCT_JUDruhyPVZaznam.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_EditorPola.h"
#include "vat/VatClient.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// A kind of folder nZlozka with the given values saved through the class's record;
// empty texts leave the defaults.
struct TDruh {
  int nZlozka = TUCT_JUDruhyPVZaznam::nZlozkaVydavkov;
  const char* sRefer = "V05";
  const char* sRiadvyk = "";
  const char* sDanZakl = "N";
  const char* sParagraf = "";
  int nOd = -1, nDo = -1; // -1: the default
  const char* sNazov = "Druh";
};

// The record after its save of d; bUlozeny whether it was saved.
std::unique_ptr<TSYS_Zaznam> Uloz(const TDruh& d, bool& bUlozeny) {
  std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(TUCT_JUDruhyPVZaznam::nTrieda);
  bUlozeny = false;
  if (!z || !z->FReset(d.nZlozka))
    return z;
  const auto pole = [&z](const char* s, const char* sHodnota) {
    if (*sHodnota)
      z->Pole(s).SetAsString(QString::fromUtf8(sHodnota));
  };
  z->Pole("refer").SetAsString(QString::fromUtf8(d.sRefer));
  z->Pole("nazov").SetAsString(QString::fromUtf8(d.sNazov));
  pole("riadvyk", d.sRiadvyk);
  pole("danzakl", d.sDanZakl);
  pole("paragraf", d.sParagraf);
  if (d.nOd >= 0)
    z->Pole("platnost_od").SetAsInteger(d.nOd);
  if (d.nDo >= 0)
    z->Pole("platnost_do").SetAsInteger(d.nDo);
  bUlozeny = z->FUpdate(true);
  return z;
}

} // namespace

// A new kind in the income folder is income without a statement line or VAT, in the
// tax base, valid from the working year: saved so, it still needs its section.
TEST(UCT_JUDruhyPVZaznam, NewIncomeKindNeedsItsSection) {
  TVatClient t;
  bool bUlozeny = true;
  const auto z = Uloz({TUCT_JUDruhyPVZaznam::nZlozkaPrijmov, "P05", "", ""}, bUlozeny);
  ASSERT_TRUE(z);
  EXPECT_FALSE(bUlozeny);
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Treba uviesť číslo paragrafu pre výpočet dane !"));
  EXPECT_EQ(z->Pole("riadvyk").AsString(), QStringLiteral("00"));
  EXPECT_EQ(z->Pole("dph").AsString(), QStringLiteral("X"));
  EXPECT_EQ(z->Pole("danzakl").AsString(), QStringLiteral("A"));
  EXPECT_EQ(z->Pole("platnost_od").AsInteger(), 2026);
  EXPECT_EQ(z->Pole("typ").AsString(), QStringLiteral("P"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_druhpv")), QStringLiteral("0"));
}

// The checks in their order, each with its message, and what a passing kind stores:
// the statement line and the section with two digits.
TEST(UCT_JUDruhyPVZaznam, ChecksInOrderAndTwoDigitCodes) {
  constexpr int P = TUCT_JUDruhyPVZaznam::nZlozkaPrijmov, V = TUCT_JUDruhyPVZaznam::nZlozkaVydavkov;
  const struct {
    TDruh d;
    const char* sSprava; // null: saved
    const char* sUlozene; // "riadvyk|paragraf" as the record holds them after the save
  } aCases[] = {
      {{V, "", "5"}, "Číslo je povinný údaj !", "05|"},
      {{V, "V05", "5", "N", "", -1, -1, ""}, "Názov je povinný údaj !", "05|"},
      {{V, "V04", "4"}, "Treba uviesť číslo riadku medzi 05 a 10 vo výkaze ÚČ FO 1-01 !", "04|"},
      {{V, "V11", "11"}, "Treba uviesť číslo riadku medzi 05 a 10 vo výkaze ÚČ FO 1-01 !", "11|"},
      {{V, "V05", "5"}, nullptr, "05|"},
      {{V, "V10", "10"}, nullptr, "10|"},
      {{P, "P04", "4"}, "Treba uviesť číslo riadku medzi 01 a 03 vo výkaze ÚČ FO 1-01 !", "04|"},
      {{P, "PAB", "ab"}, "Nepovolený formát riadku výkazu ÚČ FO 1-01 !", "ab|"},
      {{P, "P00", ""}, nullptr, "00|"},
      {{P, "P01", "1", "A", "6"}, nullptr, "01|06"},
      {{P, "P09", "1", "A", "9"}, "Treba uviesť číslo paragrafu v intervale 06-08 !", "01|9"},
      {{P, "P0X", "1", "A", "x"}, "Treba uviesť číslo paragrafu v intervale 06-08 !", "01|x"},
      {{V, "V08", "8", "A", "08"}, nullptr, "08|08"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.d.sRefer) + "/" + c.d.sRiadvyk + "/" + c.d.sParagraf);
    TVatClient t;
    bool bUlozeny = false;
    const auto z = Uloz(c.d, bUlozeny);
    ASSERT_TRUE(z);
    EXPECT_EQ(bUlozeny, c.sSprava == nullptr);
    EXPECT_EQ(t.s.Messages(), c.sSprava ? QString::fromUtf8(c.sSprava) : QString());
    EXPECT_EQ(z->Pole("riadvyk").AsString().trimmed() + QLatin1Char('|') + z->Pole("paragraf").AsString().trimmed(),
              QString::fromUtf8(c.sUlozene));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', riadvyk, coalesce(paragraf, ''), typ), ';'), '') "
                                    "FROM ksz.ju_druhpv")),
              c.sSprava ? QString()
                        : QString::fromUtf8(c.sUlozene) + QLatin1Char('|') + QLatin1String(c.d.nZlozka == P ? "P" : "V"));
  }
}

// One code of one direction may be valid in several periods and in both directions;
// a second kind of the same code, direction and validity is refused, in any case of
// its letters, and nothing of it stays.
TEST(UCT_JUDruhyPVZaznam, CodeOncePerDirectionAndValidity) {
  constexpr int P = TUCT_JUDruhyPVZaznam::nZlozkaPrijmov, V = TUCT_JUDruhyPVZaznam::nZlozkaVydavkov;
  TVatClient t;
  const struct {
    TDruh d;
    bool bUlozeny;
  } aKroky[] = {
      {{P, "101", "1", "N", "", 2015, 2019}, true},
      {{P, "101", "1", "N", "", 2020, 0}, true},
      {{V, "101", "5", "N", "", 2020, 0}, true},
      {{P, "101", "2", "N", "", 2020, 0}, false},
      {{P, "10a", "2", "N", "", 2020, 0}, true},
      {{P, "10A", "2", "N", "", 2020, 0}, false},
  };
  for (const auto& k : aKroky) {
    SCOPED_TRACE(std::string(k.d.sRefer) + " " + std::to_string(k.d.nZlozka) + " " + std::to_string(k.d.nOd));
    t.s.prompter.aMessages.clear();
    bool bUlozeny = false;
    Uloz(k.d, bUlozeny);
    EXPECT_EQ(bUlozeny, k.bUlozeny);
    EXPECT_EQ(t.s.Messages(), k.bUlozeny ? QString() : QStringLiteral("Druh príjmu alebo výdavku pre uvedené obdobie už existuje!"));
  }
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', trim(s.refer), d.typ, d.platnost_od, d.platnost_do), "
                                  "';' ORDER BY s.cislo_subjektu) FROM ksz.ju_druhpv d JOIN ksz.subjekty s "
                                  "USING (cislo_subjektu)")),
            QStringLiteral("101|P|2015|2019;101|P|2020|0;101|V|2020|0;10a|P|2020|0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (50, 51)")), QStringLiteral("4"));
}

// A kind typed as a user types it into its form, each editor left by Tab or by Enter:
// the expense folder makes it an expense; a statement line outside the expenses'
// range is refused with its message, the focus on the line and nothing written;
// typed again, the line is stored with two digits, as the section is. Both ways
// store the same kind.
TEST(UCT_JUDruhyPVForm, TypedWithTabOrWithEnterAlike) {
  const QString sDruh = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TVatClient t;
    TUCT_JUDruhyPVForm f;
    f.bVizualny = true;
    ASSERT_TRUE(f.FReset(TUCT_JUDruhyPVZaznam::nZlozkaVydavkov)) << t.s.Messages().toStdString();
    f.resize(800, 500);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    const auto editor = [&f](const char* s) { return EditorPola(&f, f.Hlavicka, QString::fromLatin1(s)); };
    TKlavesnica::Napis(f.DBRefer, QStringLiteral("V05"), odchod);
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Materiál"), odchod);
    ASSERT_TRUE(TKlavesnica::Vyber(dynamic_cast<QComboBox*>(editor("dph")), QStringLiteral("DPH na vstupe"), odchod));
    TKlavesnica::Napis(editor("riadvyk"), QStringLiteral("11"), odchod);
    TKlavesnica::Napis(editor("paragraf"), QStringLiteral("6"), odchod);
    t.s.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    EXPECT_NE(f.Hlavicka.State(), TDataSetState::Browse);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Treba uviesť číslo riadku medzi 05 a 10 vo výkaze ÚČ FO 1-01 !"));
    EXPECT_EQ(QApplication::focusWidget(), editor("riadvyk"));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_druhpv")), QStringLiteral("0"));
    TKlavesnica::Napis(editor("riadvyk"), QStringLiteral("5"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Text(QStringLiteral("SELECT concat_ws('|', trim(s.refer), s.nazov, d.typ, d.dph, d.danzakl, d.riadvyk, "
                                      "d.paragraf, d.platnost_od, d.platnost_do) FROM ksz.ju_druhpv d JOIN ksz.subjekty s "
                                      "USING (cislo_subjektu)"));
  });
  EXPECT_EQ(sDruh, QStringLiteral("V05|Materiál|V|V|A|05|06|2026|0"));
}
