#include "payroll/engine/MZD_DanBonForm.h"
#include "payroll/engine/MZD_DanBonPrehlad.h"
#include "payroll/employees/MZD_DetiForm.h"
#include "payroll/employees/MZD_DetiZaznam.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An employee's children record of a client in payroll month nMesiac of 2026.
struct TDeti {
  explicit TDeti(int nMesiac = 3) : m(t, nMesiac) {
    z = m.Zamestnanec(S("100"));
    const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(904);
    EXPECT_TRUE(p->FReset(904, S("2026")));
    p->Pole("pracovnik").SetAsInteger(z.nPracovnik);
    EXPECT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
    nDeti = p->nCislo_subjektu;
  }
  // A child saved through the record as the form saves a line; false when refused.
  bool Dieta(const QString& sMeno, const QString& sPohlavie, const QDate& dNarodenie, const QString& sRc,
             const QString& sBonus) {
    const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(904);
    auto& d = dynamic_cast<TSYS_DokladZaznam&>(*p);
    if (!d.FRetrieve(nDeti) || !d.FResetPolozka())
      return false;
    d.PoleRiadku("meno").SetAsString(sMeno);
    d.PoleRiadku("pohlavie").SetAsString(sPohlavie);
    d.PoleRiadku("dat_nar").SetAsDate(dNarodenie);
    d.PoleRiadku("rc").SetAsString(sRc);
    d.PoleRiadku("bonus").SetAsString(sBonus);
    return d.FUpdate(true);
  }
  QString Hlavicka() {
    return t.owner.Value(S("SELECT concat_ws('/', pocet, bonus) FROM ksz.mzd_deti_hlavicka")).toString();
  }
  TClientSession t;
  TMzdyZamestnanci m;
  TMzdyZamestnanci::TZamestnanec z;
  int nDeti = 0;
};

} // namespace

// The child's birth number begins with its date of birth, the month raised by 50
// for a girl, leading zeros kept.
TEST(MZD_Deti, BirthNumberFromTheDateOfBirthAndSex) {
  struct TCase {
    QDate dNarodenie;
    const char *sPohlavie, *sRodne;
  } const aCases[] = {
      {QDate(2015, 1, 2), "Z", "1551021234"},
      {QDate(2005, 3, 12), "Z", "0553121234"},
      {QDate(2005, 3, 12), "M", "0503121234"},
  };
  for (const TCase& k : aCases)
    EXPECT_EQ(TMZD_DetiZaznam::RodneCislo(k.dNarodenie, S(k.sPohlavie), S("1234")), S(k.sRodne)) << k.sRodne;
}

// The header counts the children and those with the bonus at each save; a birth
// number that fails its check only warns; each save and each deletion of a child
// leaves the pay to be computed.
// A child with a tax-bonus record stays (its bonus may be unticked), one without
// goes and the header counts again.
TEST(MZD_Deti, CountsBonusRecordsAndDeletion) {
  TDeti d;
  d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  ASSERT_TRUE(d.Dieta(S("Nováková Eva"), S("Z"), QDate(2015, 1, 2), S("0004"), S("A"))) << d.t.Messages().toStdString();
  EXPECT_EQ(d.t.Messages(), S("Pravdepodobne nesprávne rodné číslo !"));
  d.t.prompter.aMessages.clear();
  // 0503121234 is divisible by 11.
  ASSERT_TRUE(d.Dieta(S("Novák Peter"), S("M"), QDate(2005, 3, 12), S("1235"), S("N")));
  EXPECT_EQ(d.Hlavicka(), S("2/1"));
  EXPECT_EQ(d.t.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje")).toString(), S("N"));

  // Eva (line 1) got her bonus computed.
  const int nBonus = d.m.Register(903, 2026, S("1"));
  d.t.owner.Exec(S("INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti, m1) VALUES (:b, :p, 1, 100)"),
                 {{S("b"), nBonus}, {S("p"), d.z.nPracovnik}});
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(904);
  auto& r = dynamic_cast<TSYS_DokladZaznam&>(*p);
  ASSERT_TRUE(r.FRetrieve(d.nDeti));
  r.Polozka.First();
  d.t.prompter.aMessages.clear();
  EXPECT_FALSE(r.FDeletePolozka(true));
  EXPECT_EQ(d.t.MessageTexts().value(0), S("Na dieťa už bol vypočítaný daňový bonus, vymazanie nie je povolené !"));
  EXPECT_EQ(d.t.owner.Value(S("SELECT count(*) FROM ksz.mzd_deti_polozka")).toInt(), 2);
  ASSERT_TRUE(r.FRetrieve(d.nDeti));
  r.Polozka.First();
  r.Polozka.Edit();
  r.PoleRiadku("bonus").SetAsString(S("N"));
  ASSERT_TRUE(r.FUpdate(true)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.Hlavicka(), S("2/0"));

  d.t.prompter.aMessages.clear();
  d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  ASSERT_TRUE(r.FRetrieve(d.nDeti));
  r.Polozka.Last();
  ASSERT_TRUE(r.FDeletePolozka(true)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.t.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje")).toString(), S("N"));
  EXPECT_EQ(d.t.owner.Value(S("SELECT string_agg(meno, ',') FROM ksz.mzd_deti_polozka")).toString(), S("Nováková Eva"));
  EXPECT_EQ(d.Hlavicka(), S("1/0"));
}

// The required fields of a child in the clerk's order, nothing written.
TEST(MZD_Deti, RequiredFieldsOfAChild) {
  struct TCase {
    const char *sMeno, *sPohlavie;
    QDate dNarodenie;
    const char *sRc, *sSprava;
  } const aCases[] = {
      {"", "Z", QDate(2015, 1, 2), "1234", "Meno je povinný údaj !"},
      {"Eva", "", QDate(2015, 1, 2), "1234", "Pohlavie je povinný údaj !"},
      {"Eva", "Z", QDate(), "1234", "Dátum narodenia je povinný údaj !"},
      {"Eva", "Z", QDate(2015, 1, 2), "    ", "Rodné číslo je povinný údaj !"},
  };
  TDeti d;
  for (const TCase& k : aCases) {
    d.t.prompter.aMessages.clear();
    EXPECT_FALSE(d.Dieta(S(k.sMeno), S(k.sPohlavie), k.dNarodenie, S(k.sRc), S("A")));
    EXPECT_EQ(d.t.Messages(), S(k.sSprava));
  }
  EXPECT_EQ(d.t.owner.Value(S("SELECT count(*) FROM ksz.mzd_deti_polozka")).toInt(), 0);
}

// The monthly amount of the bonus is shown for payroll months before July 2022, by
// the rules of its period: a child of six to fifteen counts 1.85 times the bonus
// from 2022 (truncated to a thousandth, then rounded), 1.70 from July 2021, once
// before; a child under six twice from April 2019.
TEST(MZD_Deti, TheMonthlyAmountByThePeriod) {
  struct TCase {
    int nRok, nMesiac;
    QDate dNarodenie;
    const char *sOdp, *sCiastka; // "": hidden
  } const aCases[] = {
      {2022, 3, QDate(2012, 1, 15), "23.57", "43,60"},
      {2021, 8, QDate(2013, 5, 1), "40.00", "68,00"},
      {2021, 5, QDate(2013, 5, 1), "40.00", "40,00"},
      {2021, 8, QDate(2018, 5, 1), "40.00", "80,00"},
      {2021, 5, QDate(2018, 5, 1), "40.00", "80,00"},
      {2019, 3, QDate(2018, 5, 1), "22.17", "22,17"},
      {2022, 7, QDate(2012, 1, 15), "23.57", ""},
      {2026, 3, QDate(2012, 1, 15), "100.00", ""},
  };
  const QString sRok = SYS_Global->sRok;
  for (const TCase& k : aCases) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(k.nMesiac).arg(k.nRok).toStdString());
    TDeti d;
    ASSERT_TRUE(d.Dieta(S("Nováková Eva"), S("Z"), k.dNarodenie, S("1234"), S("A")));
    d.t.AsOwner(QStringLiteral("INSERT INTO ksz.mzd_konfig_modul (rok, odp_dieta) VALUES (%1, %2) ON CONFLICT (rok) DO "
                               "UPDATE SET odp_dieta = excluded.odp_dieta;"
                               "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (%1, '%3') ON CONFLICT (rok) DO "
                               "UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac")
                    .arg(k.nRok)
                    .arg(S(k.sOdp))
                    .arg(k.nMesiac));
    SYS_Global->sRok = QString::number(k.nRok);
    {
      TMZD_DetiForm f;
      ASSERT_TRUE(f.FRetrieve(d.nDeti)) << d.t.Messages().toStdString();
      EXPECT_EQ(f.lblCiastka->isVisibleTo(&f), *k.sCiastka != 0);
      if (*k.sCiastka) {
        EXPECT_EQ(f.lblCiastka->text(), S(k.sCiastka));
      }
    }
    SYS_Global->sRok = sRok;
  }
}

// The clerk adds a child in the form, typing as he does: the header counts it at
// the save, and the care period opens once a child is recorded.
TEST(MZD_Deti, TypedIntoTheFormAsAClerkDoes) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TDeti d;
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(904, p));
    auto& f = dynamic_cast<TMZD_DetiForm&>(*p);
    ASSERT_TRUE(f.FRetrieve(d.nDeti)) << d.t.Messages().toStdString();
    f.resize(900, 600);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    EXPECT_FALSE(f.mniNovy->isEnabled());
    EXPECT_TRUE(f.DBSp_datum_od->Link().ReadOnly());
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << d.t.Messages().toStdString();
    EXPECT_EQ(f.Polozka.FieldByName(S("bonus")).AsString(), S("N"));
    TKlavesnica::Napis(f.DBMeno, S("Nováková Eva"), odchod);
    auto* pPohlavie = f.ScrollBoxR->widget()->findChild<QComboBox*>(S("pohlavie"));
    ASSERT_NE(pPohlavie, nullptr);
    ASSERT_TRUE(TKlavesnica::Vyber(pPohlavie, S("Žena"), odchod));
    TKlavesnica::Napis(f.ScrollBoxR->widget()->findChild<QWidget*>(S("dat_nar")), S("02.01.2015"), odchod);
    TKlavesnica::Napis(f.ScrollBoxR->widget()->findChild<QWidget*>(S("rc")), S("1234"), odchod);
    auto* pBonus = f.ScrollBoxR->widget()->findChild<QCheckBox*>(S("bonus"));
    ASSERT_NE(pBonus, nullptr);
    pBonus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pBonus, Qt::Key_Space);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << d.t.Messages().toStdString();
    EXPECT_FALSE(f.DBSp_datum_od->Link().ReadOnly());
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-deti.png"))));
    }
    sVysledok = d.Hlavicka() + S(" ") +
                d.t.owner.Value(S("SELECT concat_ws('|', riadok, meno, pohlavie, dat_nar, rc, bonus) FROM ksz.mzd_deti_polozka"))
                    .toString();
    f.hide();
  });
  EXPECT_EQ(s, S("1/1 1|Nováková Eva|Z|2015-01-02|1234|A"));
}

// The tax-bonus records are written by code through their record, every column;
// their overview and form show only that the class's data are not to be viewed,
// and offer neither a new record nor a deletion.
TEST(MZD_Deti, TheTaxBonusScreensShowNoData) {
  TDeti d;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(903);
  ASSERT_TRUE(p->FReset(903, S("2026")));
  p->Pole("pracovnik").SetAsInteger(d.z.nPracovnik);
  p->Pole("riadok_deti").SetAsInteger(1);
  p->Pole("m3").SetAsCurrency(Currency(100));
  ASSERT_TRUE(p->FUpdate(true)) << d.t.Messages().toStdString();
  ASSERT_TRUE(p->FRetrieve(p->nCislo_subjektu));
  p->Hlavicka.Edit();
  p->Pole("m4").SetAsCurrency(Currency(50));
  ASSERT_TRUE(p->FUpdate(true)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.t.owner.Value(S("SELECT concat_ws('|', pracovnik = :p, riadok_deti, trim_scale(m3), trim_scale(m4)) "
                              "FROM ksz.mzd_danovy_bonus"),
                            {{S("p"), d.z.nPracovnik}})
                .toString(),
            S("t|1|100|50"));

  TMZD_DanBonPrehlad prehlad;
  prehlad.nZlozkaG = prehlad.nTriedaG = 903;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false)) << d.t.Messages().toStdString();
  ASSERT_EQ(prehlad.Hlavicka.RecordCount(), 1);
  EXPECT_EQ(prehlad.Hlavicka.FieldByName(S("upozornenie")).AsString(), S("Priame prezeranie dát triedy nie je povolené !"));
  EXPECT_EQ(prehlad.Hlavicka.FindField(S("m3")), nullptr);
  EXPECT_FALSE(prehlad.mniNovy->isEnabled());
  EXPECT_FALSE(prehlad.mniVymaz->isEnabled());
  TMZD_DanBonForm f;
  ASSERT_TRUE(f.FRetrieve(p->nCislo_subjektu)) << d.t.Messages().toStdString();
  EXPECT_FALSE(f.mniNovy->isEnabled());
  EXPECT_FALSE(f.mniKopia->isEnabled());
  QStringList aTexty;
  for (const QWidget* w : f.tsMain->findChildren<QWidget*>())
    if (w->isVisibleTo(&f))
      aTexty << (qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text() : w->metaObject()->className());
  EXPECT_EQ(aTexty, QStringList{S("Priame prezeranie dát triedy nie je povolené !")});
}
