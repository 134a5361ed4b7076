#include "payroll/closing/MZD_UctPohPrehlad.h"
#include "payroll/closing/MZD_UctovnePohyby.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyMzda.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// A firm whose May 2026 is computed for two employees, with the accounts of its
// payroll configuration and of the system wage types, units U1 to U3, an activity
// and a machine, and a wage type 103 in every fund that is not posted. The
// employees' health insurer is "24", whose analytic account under 336000 the chart
// lacks.
struct TUctovanie {
  TClientSession t;
  TMzdyMzda mz{t};
  int nZav = t.Ucet(S("331000"), 2020), n336 = t.Ucet(S("336000"), 2020), n524 = t.Ucet(S("524000"), 2020),
      n521 = t.Ucet(S("521000"), 2020), n342 = t.Ucet(S("342000"), 2020), n221 = t.Ucet(S("221000"), 2020),
      n527 = t.Ucet(S("527000"), 2020), n472 = t.Ucet(S("472000"), 2020);
  int aUtvary[3] = {Dimenzia(3, "U1"), Dimenzia(3, "U2"), Dimenzia(3, "U3")};
  int nOkruh = Dimenzia(4, "O1"), nStroj = Dimenzia(19, "S1");
  int nNeuctovany = mz.vstupy.DruhMzdy(S("103"), {{S("fzd"), S("A")}, {S("fne"), S("A")}, {S("fga"), S("A")},
                                                  {S("fdo"), S("A")}, {S("fur"), S("A")}, {S("neuctovat"), S("A")}});
  int nPoistovna = mz.m.Register(918, 2026, S("24"));

  TUctovanie() {
    QStringList a{S("mzd_zav = %1").arg(nZav), S("okruh_dpn = %1").arg(nOkruh)};
    for (const char* s : {"zdr", "nem", "sta", "inv", "nez", "rez", "gar", "ura", "doc"})
      a << S("%1_md = %2, %1_dal = %3").arg(QLatin1String(s)).arg(n524).arg(n336);
    a << S("tvorba_soc_fondu_md = %1, tvorba_soc_fondu_dal = %2").arg(n527).arg(n472);
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET %1 WHERE rok = 2026").arg(a.join(S(", "))));
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_prikaz SET zrsocf = 1.5 WHERE rok = 2026"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf) SELECT 2026, 1.5 WHERE NOT EXISTS "
                   "(SELECT 1 FROM ksz.mzd_konfig_prikaz WHERE rok = 2026)"));
    t.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET ucet = :u WHERE cislo_subjektu IN (:a, :b)"),
                 {{S("u"), n521}, {S("a"), mz.nZdanena}, {S("b"), nNeuctovany}});
    for (const auto& [sKod, nUcet] : {std::pair{"303", n342}, std::pair{"304", n221}})
      t.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET ucet = :u WHERE cislo_subjektu = "
                     "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 907 AND rtrim(refer) = :k)"),
                   {{S("u"), nUcet}, {S("k"), S(sKod)}});
  }
  int Dimenzia(int nZlozka, const char* sRefer) { return mz.m.Register(nZlozka, 0, S(sRefer)); }
  // An income line of wage type nDruh of nSuma in May on unit nUtvar (0: none).
  void Prijem(const TMzdyZamestnanci::TZamestnanec& z, int nDruh, const char* sSuma, int nUtvar) {
    const int n = mz.vstupy.Prijem(z, 1, 5, nDruh, C(sSuma), 21, 168);
    if (nUtvar > 0)
      t.owner.Exec(S("UPDATE ksz.mzd_prijem_polozka SET utvar = :u, okruh = :o, stroj = :s WHERE cislo_objektu = :n"),
                   {{S("u"), nUtvar}, {S("o"), nOkruh}, {S("s"), nStroj}, {S("n"), n}});
  }
  // Computes May and puts the payslips under insurer "24".
  void Vypocitaj() {
    const QStringList a = mz.Spusti();
    t.owner.Exec(S("UPDATE ksz.mzd_vypocet SET zdr_poist = :p WHERE mesiac = 5"), {{S("p"), nPoistovna}});
    // The earnings counted into the compensation bases: the social fund's base.
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET zak_nah_1 = 700.15, zak_nah_2 = 100 WHERE mesiac = 5"));
    t.prompter.aMessages.clear();
    (void)a;
  }
  // Generates inside one transaction as the month closing does; its outcome.
  bool Generuj() {
    bool bOk = false;
    SYS_ConnectionForm->FBeginTransaction();
    bOk = TMZD_UctovnePohyby().GenerujUctovnePohyby();
    SYS_ConnectionForm->FEndTransaction();
    return bOk && !SYS_Error->Failed();
  }
  QString Hodnota(const QString& sSql, const TSYS_Params& p = {}) { return t.owner.Value(sSql, p).toString(); }
  int Pocet() { return Hodnota(S("SELECT count(*) FROM ksz.mzd_uctovne_pohyby")).toInt(); }
};

} // namespace

// Shares of an employer contribution by the rows' parts of its base: each part to
// cents, what rounding leaves to the first row with a share (the lowest unit,
// activity and machine); a fund without a base gets nothing, and a contribution
// too small for any row's part stays unposted.
TEST(MZD_UctovnePohyby, TheEmployersContributionIsSplitByTheBases) {
  struct TCase {
    const char* sNazov;
    QList<const char*> aZaklady;
    const char* sPrispevok;
    QList<const char*> aPodiely;
  } const aCases[] = {
      {"bases 500, 300, 200", {"500", "300", "200"}, "250", {"125", "75", "50"}},
      {"three equal bases, 200", {"100", "100", "100"}, "200", {"66.68", "66.66", "66.66"}},
      {"three equal bases, 100", {"10", "10", "10"}, "100", {"33.34", "33.33", "33.33"}},
      {"the first row without base", {"0", "3", "3", "3"}, "1", {"0", "0.34", "0.33", "0.33"}},
      {"no base", {"0", "0"}, "80", {"0", "0"}},
      {"a contribution below every part", {"1", "1", "1"}, "0.01", {"0", "0", "0"}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    QList<TMZD_UctovnePohyby::TRiadok> a;
    for (const char* s : c.aZaklady) {
      TMZD_UctovnePohyby::TRiadok r;
      r.aZaklad[TMZD_UctovnePohyby::NEM] = C(s);
      r.aZaklad[TMZD_UctovnePohyby::STA] = C(s);
      a << r;
    }
    TMZD_UctovnePohyby::TSumy aPrispevky{};
    aPrispevky[TMZD_UctovnePohyby::NEM] = C(c.sPrispevok);
    TMZD_UctovnePohyby::Rozdel(a, aPrispevky);
    QList<Currency> aNem, aSta;
    for (const auto& r : a) {
      aNem << r.aPodiel[TMZD_UctovnePohyby::NEM];
      aSta << r.aPodiel[TMZD_UctovnePohyby::STA];
    }
    QList<Currency> aOcak;
    for (const char* s : c.aPodiely)
      aOcak << C(s);
    EXPECT_EQ(aNem, aOcak);
    EXPECT_EQ(aSta, QList<Currency>(a.size())) << "a fund without contribution";
  }
}

// A record is written only for an amount, with both accounts; the item number grows
// with each record written. A record opened from the overview refuses a save typed
// by the user and stays as it was.
TEST(MZD_UctovnePohyby, ARecordNeedsItsAmountAndBothAccounts) {
  TUctovanie u;
  const TMzdyZamestnanci::TZamestnanec z = u.mz.Zamestnanec(S("100"));
  TMZD_UctovnePohyby g;
  const auto Pohyb = [&](const char* sSuma, int nMd, int nDal) {
    TMZD_UctovnePohyby::TPohyb p;
    p.sNazov = S("Mzda");
    p.sDm = S("101");
    p.nSuma = C(sSuma);
    p.nMd = nMd;
    p.nDal = nDal;
    p.nPracovnik = z.nPracovnik;
    p.dDatum = QDate(2026, 5, 31);
    return p;
  };
  const QString sPozor = S("P O Z O R !\r\rPracovník \"100 - 100\", DM \"101 - Mzda\" - účet strany %1 nie je vyplnený !");
  struct TCase {
    const char* sSuma;
    int nMd, nDal;
    const char* sStrana; // nullptr: written
  } const aCases[] = {{"0", 0, 0, nullptr}, {"12.5", 0, 0, "MD"}, {"12.5", u.n521, 0, "DAL"},
                      {"12.5", 0, u.nZav, "MD"}, {"12.5", u.n521, u.nZav, nullptr}, {"-3", u.n521, u.nZav, nullptr}};
  int nPolozka = 1, nZapisane = 0;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << c.sSuma << " " << c.nMd << " " << c.nDal);
    u.t.prompter.aMessages.clear();
    SYS_Error->Reset();
    const bool bOk = g.UlozUctovnyPohyb(Pohyb(c.sSuma, c.nMd, c.nDal), nPolozka);
    EXPECT_EQ(bOk, c.sStrana == nullptr);
    if (c.sStrana)
      EXPECT_EQ(u.t.MessageTexts(), QStringList{sPozor.arg(S(c.sStrana))});
    else if (C(c.sSuma) != Currency())
      ++nZapisane;
    EXPECT_EQ(nPolozka, nZapisane + 1);
    EXPECT_EQ(u.Pocet(), nZapisane);
  }
  EXPECT_EQ(u.Hodnota(S("SELECT string_agg(concat_ws(':', CASE WHEN rtrim(s.refer) <> '' THEN 'číslo' END, p.stav, p.dm, p.suma::numeric(19, 2), "
                        "p.polozka, p.datum, s.nazov, s.rok), ' ' ORDER BY p.polozka) FROM ksz.mzd_uctovne_pohyby p "
                        "JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu")),
            S("číslo:Z:101:12.50:1:2026-05-31:Mzda:2026 číslo:Z:101:-3.00:2:2026-05-31:Mzda:2026"));

  const int nZaznam = u.Hodnota(S("SELECT min(cislo_subjektu) FROM ksz.mzd_uctovne_pohyby")).toInt();
  std::unique_ptr<TSYS_SubjektForm> f;
  ASSERT_TRUE(CreateTriedaForm(923, f));
  ASSERT_TRUE(f->FRetrieve(nZaznam));
  f->resize(760, 360);
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  EXPECT_FALSE(f->mniNovy->isEnabled());
  EXPECT_FALSE(f->mniKopia->isEnabled());
  u.t.prompter.aMessages.clear();
  TKlavesnica::Napis(f->findChild<QWidget*>(S("nazov")), S("Iná mzda"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(u.t.MessageTexts().contains(S("Zmena údajov nie je povolená !"))) << u.t.Messages().toStdString();
  f->FCancel(false);
  EXPECT_EQ(u.Hodnota(S("SELECT nazov FROM ksz.subjekty WHERE cislo_subjektu = :n"), {{S("n"), nZaznam}}), S("Mzda"));
}

namespace {

// May computed for "100" (incomes on U1 and U2, and 200.00 of the wage type not
// posted on U3) and "200" (an income on U1, net pay sent to the bank).
struct TMaj : TUctovanie {
  TMzdyZamestnanci::TZamestnanec a = mz.Zamestnanec(S("100")), b = mz.Zamestnanec(S("200"));
  TMaj() {
    Prijem(a, mz.nZdanena, "500", aUtvary[0]);
    Prijem(a, mz.nZdanena, "300", aUtvary[1]);
    Prijem(a, nNeuctovany, "200", aUtvary[2]);
    Prijem(b, mz.nZdanena, "1000", aUtvary[0]);
    mz.SposobVyplaty(b, S("002"));
    Vypocitaj();
  }
  // The sum of the records on account sUcet on side sStrana ("md" or "dal").
  QString Strana(const char* sStrana, const char* sUcet) {
    return Hodnota(S("SELECT COALESCE(sum(p.suma), 0)::numeric(19, 2)::text FROM ksz.mzd_uctovne_pohyby p "
                     "JOIN ksz.subjekty u ON u.cislo_subjektu = p.%1_ucet WHERE rtrim(u.refer) = :u")
                       .arg(QLatin1String(sStrana)),
                   {{S("u"), S(sUcet)}});
  }
  // The sum of sVyraz over May's payslips.
  QString Vypocet(const char* sVyraz) {
    return Hodnota(S("SELECT COALESCE(sum(%1), 0)::numeric(19, 2)::text FROM ksz.mzd_vypocet WHERE mesiac = 5")
                       .arg(QLatin1String(sVyraz)));
  }
};

const char* const sZrazkyZamestnanca =
    "COALESCE(poist, 0) + COALESCE(pozic, 0) + COALESCE(sporen, 0) + COALESCE(ex, 0) + COALESCE(vyz, 0) + "
    "COALESCE(noh, 0) + COALESCE(dan, 0) + COALESCE(zvldan, 0) + COALESCE(rzzp, 0) + COALESCE(fond_zdr, 0) + "
    "COALESCE(fond_nem, 0) + COALESCE(fond_sta, 0) + COALESCE(fond_inv, 0) + COALESCE(fond_nez, 0) + COALESCE(ucet, 0)";
const char* const sPodnik = "COALESCE(fond_zdr_pod, 0) + COALESCE(fond_nem_pod, 0) + COALESCE(fond_gar_pod, 0) + "
                            "COALESCE(fond_sta_pod, 0) + COALESCE(fond_inv_pod, 0) + COALESCE(fond_nez_pod, 0) + "
                            "COALESCE(fond_pfp_pod, 0) + COALESCE(fond_rez_pod, 0) + COALESCE(fond_ura_pod, 0)";

} // namespace

// The records of a computed month add up, account by account, to its computed pay:
// the incomes posted (not those of a wage type not posted), the employee's
// deductions, taxes and contributions and the net pay sent to the bank, the
// employer's contributions to the insurers' accounts, the health insurer's part on
// its analytic account made for the run.
TEST(MZD_UctovnePohyby, TheMonthsRecordsAddUpToItsComputedPay) {
  TMaj m;
  ASSERT_NE(m.Vypocet("fond_nem_pod"), S("0.00")) << "the month is computed";
  ASSERT_NE(m.Vypocet("ucet"), S("0.00")) << "a net pay is sent to the bank";
  ASSERT_TRUE(m.Generuj()) << m.t.Messages().toStdString();
  EXPECT_EQ(m.t.Messages(), QString());
  const QString sSkupina = S("COALESCE(fond_zdr, 0) + COALESCE(rzzp, 0) + COALESCE(fond_zdr_pod, 0)");
  struct TCase {
    const char* sStrana;
    const char* sUcet;
    QString sOcakavane;
  } const aCases[] = {
      {"md", "521000", S("1800.00")},
      // The incomes posted (1800.00: 900 a payslip) and the tax bonus.
      {"dal", "331000", m.Vypocet("COALESCE(bondan, 0) + 900")},
      {"md", "331000", m.Vypocet(sZrazkyZamestnanca)},
      {"md", "524000", m.Vypocet(sPodnik)},
      {"dal", "336024", m.Vypocet(qPrintable(sSkupina))},
      {"dal", "336000",
       m.Vypocet("COALESCE(fond_nem, 0) + COALESCE(fond_sta, 0) + COALESCE(fond_inv, 0) + COALESCE(fond_nez, 0) + "
                 "COALESCE(fond_nem_pod, 0) + COALESCE(fond_gar_pod, 0) + COALESCE(fond_sta_pod, 0) + "
                 "COALESCE(fond_inv_pod, 0) + COALESCE(fond_nez_pod, 0) + COALESCE(fond_pfp_pod, 0) + "
                 "COALESCE(fond_rez_pod, 0) + COALESCE(fond_ura_pod, 0)")},
      {"dal", "342000", m.Vypocet("dan")},
      {"dal", "221000", m.Vypocet("ucet")},
      {"md", "527000", m.Hodnota(S("SELECT round(sum(COALESCE(zak_nah_1, 0) + COALESCE(zak_nah_2, 0)) * 1.5 / 100, 2)::text "
                                   "FROM ksz.mzd_uvazok WHERE mesiac = 5"))},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << c.sStrana << " " << c.sUcet);
    EXPECT_NE(c.sOcakavane, S("0.00"));
    EXPECT_EQ(m.Strana(c.sStrana, c.sUcet), c.sOcakavane);
  }
  EXPECT_EQ(m.Hodnota(S("SELECT count(*)::text FROM ksz.mzd_uctovne_pohyby WHERE dm = '103' OR suma = 0")), S("0"));
  EXPECT_EQ(m.Hodnota(S("SELECT nazov FROM ksz.subjekty s JOIN ksz.uctovny_rozvrh r USING (cislo_subjektu) "
                        "WHERE rtrim(s.refer) = '336024'")),
            S("Zdravotné poistenie - 24"));
  // Every record on the month's last day; each employee's items run 1, 2, 3 ...
  EXPECT_EQ(m.Hodnota(S("SELECT string_agg(DISTINCT datum::text, ' ') FROM ksz.mzd_uctovne_pohyby")), S("2026-05-31"));
  EXPECT_EQ(m.Hodnota(S("SELECT count(*)::text FROM (SELECT pracovnik FROM ksz.mzd_uctovne_pohyby GROUP BY pracovnik "
                        "HAVING min(polozka) <> 1 OR max(polozka) <> count(*) OR count(DISTINCT polozka) <> count(*)) x")),
            S("0"));
}

// The employer's contributions of "100" go over the units of its incomes by their
// bases 500, 300 and 200 (the wage type not posted counting too), the rounding rest
// to U1, the lowest; the social fund takes the first unit, activity and machine met
// and no employee; a second run writes the same records with the same items.
TEST(MZD_UctovnePohyby, TheContributionsFollowTheIncomesDimensions) {
  TMaj m;
  ASSERT_TRUE(m.Generuj()) << m.t.Messages().toStdString();
  const QString sPodiely = S(
      "SELECT string_agg(concat_ws(':', u.refer, p.suma::numeric(19, 2)), ' ' ORDER BY p.utvar) "
      "FROM ksz.mzd_uctovne_pohyby p JOIN ksz.subjekty u ON u.cislo_subjektu = p.utvar "
      "WHERE p.pracovnik = :p AND p.dm = '892'");
  const Currency nNem(
      m.Hodnota(S("SELECT fond_nem_pod::text FROM ksz.mzd_vypocet WHERE mesiac = 5 AND pracovnik = :p"), {{S("p"), m.a.nPracovnik}}));
  ASSERT_GT(nNem, Currency());
  const Currency n2 = Currency::Multiply(nNem, C("0.3"), 2, Currency::TRound::HalfUp);
  const Currency n3 = Currency::Multiply(nNem, C("0.2"), 2, Currency::TRound::HalfUp);
  const auto Text = [](const Currency& c) { return c.RoundHalfUp(2).ToNumeric().chopped(2); };
  EXPECT_EQ(m.Hodnota(sPodiely, {{S("p"), m.a.nPracovnik}}),
            S("U1:%1 U2:%2 U3:%3").arg(Text(nNem - n2 - n3), Text(n2), Text(n3)));
  const QString sFond = S("SELECT concat_ws(':', p.polozka, p.pracovnik, u.refer, o.refer, s.refer) "
                          "FROM ksz.mzd_uctovne_pohyby p LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = p.utvar "
                          "LEFT JOIN ksz.subjekty o ON o.cislo_subjektu = p.okruh "
                          "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = p.stroj WHERE p.dm = '311'");
  EXPECT_EQ(m.Hodnota(sFond), S("1:0:U1:O1:S1"));

  const QString sZaznamy = S("SELECT string_agg(concat_ws(':', p.pracovnik, p.polozka, p.dm, s.nazov, p.suma, "
                             "p.md_ucet, p.dal_ucet, p.utvar, p.okruh, p.stroj), ' ' ORDER BY p.pracovnik, p.polozka) "
                             "FROM ksz.mzd_uctovne_pohyby p JOIN ksz.subjekty s USING (cislo_subjektu)");
  const QString sPrvy = m.Hodnota(sZaznamy);
  m.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 923"));
  ASSERT_TRUE(m.Generuj()) << m.t.Messages().toStdString();
  EXPECT_EQ(m.Hodnota(sZaznamy), sPrvy);
}

namespace {

// Posts the records aZaznamy with the overview's bulk posting run; its log.
QString Zauctuj(const QList<int>& aZaznamy) {
  TMZD_UctPohPrehlad prehlad;
  prehlad.nTriedaG = prehlad.nZlozkaG = 923;
  prehlad.aSubjekty = aZaznamy;
  prehlad.nPocetSub = int(aZaznamy.size());
  SYS_AuditLog->StartAudit();
  prehlad.FUctuj(true);
  SYS_AuditLog->StopAudit();
  QStringList a;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    a << r.sTyp + QLatin1Char('|') + r.sSprava;
  return a.join(QLatin1Char('\n'));
}

QList<int> Zaznamy(TClientSession& t, const QString& sKde) {
  QList<int> a;
  const TSYS_Result r = t.owner.Exec(S("SELECT cislo_subjektu FROM ksz.mzd_uctovne_pohyby WHERE %1 ORDER BY 1").arg(sKde));
  for (int i = 0; i < r.RowCount(); ++i)
    a << int(r.AsInteger(i, 0));
  return a;
}

} // namespace

// The month's records posted: a journal line each, from the record's debit to its
// credit account, both sides with its unit, activity, machine and employee where the
// accounts carry them, the record posted ("R"); a record without dimensions posts
// without them.
TEST(MZD_UctovnePohyby, PostedIntoTheJournalWithTheirDimensionsOnBothSides) {
  TMaj m;
  ASSERT_TRUE(m.Generuj()) << m.t.Messages().toStdString();
  m.t.AsOwner(S("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A', p_okruh = 'A', p_stroj = 'A', p_pracovnik = 'A' "
                "WHERE cislo_subjektu IN (%1, %2)")
                  .arg(m.n521)
                  .arg(m.nZav));
  const QList<int> aMzdy = Zaznamy(m.t, S("dm = '101'"));
  ASSERT_EQ(aMzdy.size(), 3);
  const QString sLog = Zauctuj(aMzdy);
  const QString sRiadky = S(
      "SELECT string_agg(concat_ws(':', md.refer, dal.refer, d.suma::numeric(19, 2), d.md_utvar = p.utvar, "
      "d.dal_utvar = p.utvar, d.md_okruh = p.okruh AND d.dal_okruh = p.okruh, d.md_stroj = p.stroj AND d.dal_stroj = "
      "p.stroj, d.md_pracovnik = p.pracovnik AND d.dal_pracovnik = p.pracovnik, d.datum::date, p.stav), ' ' "
      "ORDER BY d.prv_doklad) FROM ksz.dennik d JOIN ksz.mzd_uctovne_pohyby p ON p.cislo_subjektu = d.prv_doklad "
      "JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet");
  EXPECT_EQ(m.Hodnota(sRiadky), S("521000:331000:500.00:t:t:t:t:t:2026-05-31:R 521000:331000:300.00:t:t:t:t:t:2026-05-31:R "
                                  "521000:331000:1000.00:t:t:t:t:t:2026-05-31:R"))
      << sLog.toStdString();

  // The others post on accounts without dimensions, also the social fund's record.
  m.t.AsOwner(S("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'N', p_okruh = 'N', p_stroj = 'N', p_pracovnik = 'N'"));
  Zauctuj(Zaznamy(m.t, S("stav = 'Z'")));
  EXPECT_EQ(m.Hodnota(S("SELECT count(*)::text FROM ksz.mzd_uctovne_pohyby WHERE stav <> 'R'")), S("0"));
  EXPECT_EQ(m.Hodnota(S("SELECT (SELECT sum(suma) FROM ksz.dennik) = (SELECT sum(suma) FROM ksz.mzd_uctovne_pohyby) "
                        "AND (SELECT count(*) FROM ksz.dennik) = (SELECT count(*) FROM ksz.mzd_uctovne_pohyby)")),
            S("true"));
  EXPECT_EQ(m.Hodnota(S("SELECT concat_ws(':', d.md_utvar, d.dal_utvar, d.md_pracovnik) FROM ksz.dennik d "
                        "JOIN ksz.mzd_uctovne_pohyby p ON p.cislo_subjektu = d.prv_doklad WHERE p.dm = '311'")),
            S("0:0:0"));
}

// An amount without its account stops the run with the record's text and the
// run's own, a month in a closed year with the database's refusal; neither leaves
// anything of it.
TEST(MZD_UctovnePohyby, ARunThatFailsKeepsNothing) {
  struct TCase {
    const char* sNazov;
    const char* sSkript;
    QStringList aSpravy;
  } const aCases[] = {
      {"the bank's account missing",
       "UPDATE ksz.mzd_druh_mzdy SET ucet = NULL WHERE cislo_subjektu = (SELECT cislo_subjektu FROM ksz.subjekty "
       "WHERE zlozka = 907 AND rtrim(refer) = '304')",
       {S("P O Z O R !\r\rPracovník \"200 - 200\", DM \"500 - Plat na účet\" - účet strany DAL nie je vyplnený !"),
        S("Generovanie účtovného pohybu pre DM \"500\"  pracovníka 200 nebolo úspešné !")}},
      {"the year closed", "UPDATE ksz.uzavierky SET uzavrety = 'A', faktury = 'N', krok = '99' WHERE rok = 2026", {}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TMaj m;
    m.t.AsOwner(S(c.sSkript));
    EXPECT_FALSE(m.Generuj());
    const QStringList a = m.t.MessageTexts();
    if (!c.aSpravy.isEmpty())
      EXPECT_EQ(a, c.aSpravy);
    else {
      ASSERT_FALSE(a.isEmpty());
      // The database refuses the records of the closed year as their writes reach it.
      EXPECT_TRUE(a.first().contains(S("Rok 2026 je uzavretý, zmena údajov nie je povolená !"))) << a.join(S(" | ")).toStdString();
    }
    EXPECT_EQ(m.Pocet(), 0);
    EXPECT_EQ(m.Hodnota(S("SELECT count(*)::text FROM ksz.subjekty WHERE rtrim(refer) = '336024'")), S("0"))
        << "the analytic account made by the run";
  }
}

// By default the overview lists the records of the last closed payroll month and
// later: with payroll month 1 all of the year, with 5 April on, with 13 December;
// unticked, every record of the year.
TEST(MZD_UctovnePohyby, TheOverviewListsTheLastClosedMonthOn) {
  TUctovanie u;
  TMZD_UctovnePohyby g;
  int nPolozka = 1;
  for (int nMesiac : {1, 4, 5, 12}) {
    TMZD_UctovnePohyby::TPohyb p;
    p.sNazov = S("Tvorba sociálneho fondu");
    p.sDm = S("311");
    p.nSuma = C("10");
    p.nMd = u.n527;
    p.nDal = u.n472;
    p.dDatum = QDate(2026, nMesiac, 1).addMonths(1).addDays(-1);
    ASSERT_TRUE(g.UlozUctovnyPohyb(p, nPolozka)) << u.t.Messages().toStdString();
  }
  TMZD_UctPohPrehlad prehlad;
  prehlad.nTriedaG = prehlad.nZlozkaG = 923;
  EXPECT_FALSE(prehlad.mniNovy->isEnabled());
  const auto Mesiace = [&](int nMzdyMesiac) {
    u.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = :m WHERE rok = 2026"), {{S("m"), QString::number(nMzdyMesiac)}});
    EXPECT_TRUE(prehlad.FRetrieve(QString(), false)) << u.t.Messages().toStdString();
    QStringList a;
    for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
      a << QString::number(prehlad.Hlavicka.FieldByName(S("datum")).AsDate().month());
    return a.join(QLatin1Char(' '));
  };
  EXPECT_EQ(Mesiace(1), S("1 4 5 12"));
  EXPECT_EQ(Mesiace(5), S("4 5 12"));
  EXPECT_EQ(prehlad.lblObdobie->text(), S("Aktuálne obdobie miezd: máj 2026"));
  EXPECT_EQ(Mesiace(13), S("12"));
  prehlad.chkAkt->setChecked(false);
  EXPECT_EQ(Mesiace(13), S("1 4 5 12"));
}
