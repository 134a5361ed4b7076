#include "reports/tax/REP_MZDHlasenie2009Fdf.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/text/SYS_Kodovanie.h"
#include "system/data/datasets/SYS_Field.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TFdf = TREP_MZDHlasenie2009Fdf;

// The firm of both statements' files, its dates those of year nRok's statement.
TREP_MZDHlasenieDanUdaje Firma(int nRok) {
  TREP_MZDHlasenieDanUdaje u;
  u.sDic = S("2020123456");
  u.nRok = nRok;
  u.dDodatocne = QDate(nRok + 1, 2, 3);
  u.dZuctovania = QDate(nRok + 1, 3, 31);
  u.dVypracovania = QDate(nRok + 1, 4, 2);
  u.sObchodne = S("Ryba s.r.o.");
  u.sForma = S("spol. s r.o.");
  u.sVypracoval = S("ďurčová");
  u.sUlica = S("Hlavná");
  u.sCislo = S("1");
  u.sPsc = S("01001");
  u.sObec = S("Žilina");
  return u;
}

// n employees in part III's table of the dialog: "Zamestnanec 1" to n, the first
// with a parenthesis and national letters in the name and without a birth date.
void Cast3(TSYS_DataSet& t, int n) {
  t.Close();
  t.Open();
  for (int i = 1; i <= n; ++i) {
    t.Append();
    t.FieldByName("RODNE_CISLO").SetAsString(S("800101%1").arg(i, 4, 10, QLatin1Char('0')));
    t.FieldByName("PRIEZVISKO").SetAsString(i == 1 ? S("Ďurčo (st.)") : S("Zamestnanec %1").arg(i));
    t.FieldByName("MENO").SetAsString(S("Ján"));
    t.FieldByName("OBEC").SetAsString(S("Žilina"));
    t.FieldByName("STAT").SetAsString(S("SK"));
    if (i > 1)
      t.FieldByName("DATUM_NARODENIA").SetValue(QDate(1980, 1, i % 28 + 1));
    t.FieldByName("PRIJEM").SetAsCurrency(Currency(2345) + Currency::FromRaw(6000));
    t.FieldByName("MESIACE").SetAsString(i == 2 ? S("1-12") : S("3"));
    for (int m = 1; m <= 12; ++m)
      t.FieldByName(S("MES%1").arg(m)).SetAsInteger(i == 2 || m == 3 ? 1 : 0);
    t.FieldByName("ZAKLAD").SetAsCurrency(Currency(2000));
    t.FieldByName("PREDDAVKY").SetAsCurrency(Currency(-5) - Currency::FromRaw(700));
    t.FieldByName("BONUS").SetAsCurrency(Currency());
    t.FieldByName("DETI").SetAsCurrency(Currency(i == 2 ? 2 : 0));
    t.FieldByName("N").SetAsString(i == 2 ? QString() : S("X"));
    t.FieldByName("A").SetAsString(i == 2 ? S("X") : QString());
    t.Post();
  }
}

QHash<QString, QString> Polia(const QByteArray& a) {
  QHash<QString, QString> h;
  for (const auto& [sMeno, sHodnota] : TSYS_FdfSubor::Polia(a))
    h.insert(sMeno, sHodnota);
  return h;
}

} // namespace

// The amount fields: the whole part and the cents, both empty for 0; a signed
// line's sign "+" also for 0.
TEST(REP_MZDHlasenie2009Fdf, AmountFields) {
  struct TCase {
    Currency c;
    const char *sCele, *sCenty, *sZnamienko;
  } const aCases[] = {{Currency(2345) + Currency::FromRaw(6000), "2345", "60", "+"},
                      {Currency(-5) - Currency::FromRaw(700), "-5", "07", "-"},
                      {Currency(), "", "", "+"},
                      {Currency::FromRaw(-10), "", "", "+"}, // below a cent: written 0,00
                      {Currency(1000000), "1000000", "00", "+"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sCele);
    const std::array<QString, 2> a = TFdf::Par(c.c);
    EXPECT_EQ(a[0], S(c.sCele));
    EXPECT_EQ(a[1], S(c.sCenty));
    const std::array<QString, 3> z = TFdf::SoZnamienkom(c.c);
    EXPECT_EQ(z[0], S(c.sZnamienko));
    EXPECT_EQ(z[1], QString(S(c.sCele)).remove(u'-'));
    EXPECT_EQ(z[2], S(c.sCenty));
  }
}

// The statement's file: its golden bytes in code page 1250; the dialog's texts in
// upper case and escaped, the DIC as read; the supplementary date only for that
// kind; telephones split at the slash; rows 8 and 9 the excesses of the totals of
// rows 7 and 6.
TEST(REP_MZDHlasenie2009Fdf, StatementFile) {
  TFdf::THlasenie h;
  h.u = Firma(2009);
  h.sUrad = S("Žilina (mesto)");
  h.u.nDruh = 1;
  h.u.sTelefon = S("41/5551234567");
  h.sFax = S("0415551234");
  for (int n = 0; n < 16; ++n)
    h.aSucty[n] = Currency(100 * n) + Currency::FromRaw(n * 100);
  h.aSucty[2] = Currency(-12) - Currency::FromRaw(3400);
  h.aSucty[6] = Currency(500);
  h.aSucty[7] = Currency(480);
  h.nHR10 = Currency(-5) - Currency::FromRaw(700);
  h.nZamestnancov = 7;
  h.nStran = 2;
  h.nBonus = 1;
  const QByteArray a = TFdf::Hlasenie(h, S("/opt/kolmarx/PDF/hlasenie09_1.pdf"));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/hlasenie09_1.fdf"), a), QString());
  const QHash<QString, QString> p = Polia(a);
  const QList<std::pair<const char*, const char*>> aPolia{
      {"DIC", "2020123456"}, {"Danovy_urad", "ŽILINA (MESTO)"}, {"dhh", ""}, {"dhoh", "x"}, {"dhdh", ""},
      {"za_rok", "09"}, {"Datum_zistenia_den", ""}, {"Vypracoval", "ĎURČOVÁ"}, {"Sidlo_tel_p", "41"},
      {"Sidlo_tel", "55512345"}, {"Sidlo_fax_p", ""}, {"Sidlo_fax", "04155512"}, {"Datum_zuctovania_den", "31"},
      {"Datum_zuctovania_rok", "10"}, {"C1_02z", "-"}, {"C1_02", "12"}, {"C1_02d", "34"}, {"C1_03z", "+"},
      {"C1_08", ""}, {"C1_08d", ""}, {"C1_09", "20"}, {"C1_09d", "00"}, {"C2_10z", "-"}, {"C2_10", "5"},
      {"C2_10d", "07"}, {"C2_11z", "+"}, {"C2_11", ""}, {"C3_12", "800"}, {"C3_12d", "08"}, {"C4_D", "1500"},
      {"C4_E", ""}, {"pocet_zamestnancov", "7"}, {"pocet_stran", "2"}, {"pocet_zamestnancov_bonus", "1"}};
  for (const auto& [sPole, sHodnota] : aPolia)
    EXPECT_EQ(p.value(S(sPole)), S(sHodnota)) << sPole;
  EXPECT_TRUE(a.contains(" \\(MESTO\\))/T (Danovy_urad)>>")) << a.toStdString();
  // The supplementary kind carries its date.
  h.u.nDruh = 2;
  const QHash<QString, QString> d = Polia(TFdf::Hlasenie(h, S("x.pdf")));
  EXPECT_EQ(d.value(S("dhdh")), S("x"));
  EXPECT_EQ(d.value(S("Datum_zistenia_den")) + d.value(S("Datum_zistenia_mes")) + d.value(S("Datum_zistenia_rok")),
            S("030210"));
  // Empty date fields write empty boxes.
  h.u.dVypracovania = QDate();
  const QHash<QString, QString> e = Polia(TFdf::Hlasenie(h, S("x.pdf")));
  EXPECT_EQ(e.value(S("Datum_den")) + e.value(S("Datum_mes")) + e.value(S("Datum_rok")), QString());
}

// The attachment files: four employees a page (field names from the digit 1 to
// 4), thirty pages a file, each file with the pages of the run and those still to
// write; the employee's texts escaped but not in upper case; seven employees in
// one file of two pages, byte for byte its golden; 130 in two files of 30 and 3
// pages.
TEST(REP_MZDHlasenie2009Fdf, AttachmentFiles) {
  TREP_MZDHlasenieDanForm f;
  Cast3(f.tblCast3, 7);
  const QList<TFdf::TPriloha> a = TFdf::Prilohy(f.tblCast3, S("2020123456"), S("/opt/kolmarx/PDF/hlasenie09_2_"));
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(a[0].nPrvaStrana, 1);
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/hlasenie09_2.fdf"), a[0].aObsah), QString());
  const QHash<QString, QString> p = Polia(a[0].aObsah);
  EXPECT_EQ(p.value(S("pocet")), S("2"));
  EXPECT_EQ(p.value(S("PocetStran")), S("2"));
  EXPECT_EQ(p.value(S("2.Strana")), S("2"));
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(p.contains(S("2.%1Priezvisko").arg(k)), k <= 3) << k;
  EXPECT_EQ(p.value(S("1.1Priezvisko")), S("Ďurčo (st.)"));
  EXPECT_TRUE(a[0].aObsah.contains(" \\(st.\\))/T (1Priezvisko)>>")) << a[0].aObsah.toStdString();
  EXPECT_EQ(p.value(S("1.1DN-d")) + p.value(S("1.1DN-r")), QString());
  EXPECT_EQ(p.value(S("1.2DN-r")), S("1980"));
  EXPECT_EQ(p.value(S("1.1UhrnPrijmov")) + u'|' + p.value(S("1.1UhrnPrijmov-d")), S("2345|60"));
  EXPECT_EQ(p.value(S("1.1ZrazenePreddavky")) + u'|' + p.value(S("1.1ZrazenePreddavky-d")), S("-5|07"));
  EXPECT_EQ(p.value(S("1.1PocetDeti")), S("0"));
  EXPECT_EQ(p.value(S("1.2PocetDeti")), S("2"));
  EXPECT_EQ(p.value(S("1.2Mesiac-1-12")) + p.value(S("1.2Mesiac-05")) + p.value(S("1.1Mesiac-1-12")), S("XX"));
  EXPECT_EQ(p.value(S("1.2Preddavky-NP")) + p.value(S("1.2Preddavky-N")) + u'|' + p.value(S("1.1Preddavky-N")),
            S("X|X"));

  Cast3(f.tblCast3, 130);
  const QList<TFdf::TPriloha> b = TFdf::Prilohy(f.tblCast3, S("2020123456"), S("/opt/kolmarx/PDF/hlasenie09_2_"));
  ASSERT_EQ(b.size(), 2);
  EXPECT_EQ(b[0].nPrvaStrana, 1);
  EXPECT_EQ(b[1].nPrvaStrana, 31);
  const QHash<QString, QString> p1 = Polia(b[0].aObsah), p2 = Polia(b[1].aObsah);
  EXPECT_EQ(p1.value(S("PocetStran")) + u'|' + p2.value(S("PocetStran")), S("33|33"));
  EXPECT_EQ(p1.value(S("pocet")) + u'|' + p2.value(S("pocet")), S("30|3"));
  EXPECT_EQ(b[0].aObsah.count("/Kids"), 30);
  EXPECT_EQ(b[1].aObsah.count("/Kids"), 3);
  EXPECT_EQ(p2.value(S("1.Strana")) + u'|' + p2.value(S("3.Strana")), S("31|33"));
  EXPECT_EQ(p2.value(S("3.2Priezvisko")), S("Zamestnanec 130"));
  EXPECT_FALSE(p2.contains(S("3.3Priezvisko")));
  EXPECT_TRUE(b[1].aObsah.contains("/F (/opt/kolmarx/PDF/hlasenie09_2_31.pdf)"));
}

namespace {

// The statement of the form of 2010 with the rows 1 to 25 and the total income.
TREP_MZDHlasenie2010::THlasenie Hlasenie2010() {
  TREP_MZDHlasenie2010::THlasenie h;
  h.u = Firma(2010);
  h.u.sUrad = S("Žilina (mesto)");
  h.u.sTelefon = S("055/622115");
  h.u.sFax = S("0905 123 456");
  h.aVstup[0] = Currency(987) + Currency::FromRaw(600);
  h.aVstup[1] = Currency(400);
  h.aVstup[4] = Currency(400);
  h.aVstup[5] = Currency(-400);
  h.aVstup[6] = Currency(-3) - Currency::FromRaw(4000);
  h.aVstup[14] = Currency(-12) - Currency::FromRaw(500);
  h.aVstup[18] = Currency(500);
  h.aVstup[19] = Currency(460);
  h.aVstup[25] = Currency(40);
  h.nZam = 5;
  h.nZamBon = 1;
  h.nZamPrem = 2;
  return h;
}

} // namespace

// The statement file of the form of 2010, byte for byte its golden: the texts in
// upper case and escaped, the telephone's prefix before "/" and eight characters
// of one without it, blanks kept; signed rows 2, 3, 5, 6, 11 and 12 with "+" for
// 0; the ID as given; the kind's date only for a supplementary statement.
TEST(REP_MZDHlasenie2009Fdf, StatementFile2010) {
  TREP_MZDHlasenie2010::THlasenie h = Hlasenie2010();
  const QByteArray a = TFdf::Hlasenie2010(h, S("/opt/kolmarx/PDF/hlasenie10_1.pdf"),
                                          S("<0123456789abcdef0123456789abcdef><fedcba9876543210fedcba9876543210>"));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/hlasenie10_1.fdf"), a), QString());
  const QHash<QString, QString> p = Polia(a);
  const QList<std::pair<const char*, const char*>> aPolia{
      {"dic", "2020123456"}, {"Danovy_urad", "ŽILINA (MESTO)"}, {"dhh", "x"}, {"dhdh", ""}, {"za_rok", "10"},
      {"Datum_zistenia_den", ""}, {"Sidlo_ulica", "HLAVNÁ"}, {"Sidlo_tel_p", "055"}, {"Sidlo_tel", "622115"},
      {"Sidlo_fax_p", ""}, {"Sidlo_fax", "0905 123"}, {"Vypracoval_tel", "622115"}, {"pocet_stran", "2"},
      {"Datum_rok", "11"}, {"pocet_zamestnancov", "5"}, {"pocet_zamestnancov_bonus", "1"},
      {"pocet_zamestnancov_premia", "2"}, {"C1_00", "987"}, {"C1_00d", "06"}, {"C1_02z", "+"}, {"C1_02", ""},
      {"C1_02d", ""}, {"C1_05z", "-"}, {"C1_05", "400"}, {"C1_06z", "-"}, {"C1_06", "3"}, {"C1_06d", "40"},
      {"C1_07", ""}, {"C2_11z", "+"}, {"C3_14", "-12"}, {"C3_14d", "05"}, {"C4_A", "500"}, {"C4_B", "460"},
      {"C4_H", "40"}, {"predkladam_V", ""}};
  for (const auto& [sPole, sHodnota] : aPolia)
    EXPECT_EQ(p.value(S(sPole)), S(sHodnota)) << sPole;
  // Escaped: the upper-case letter stands as StrToFDF's escape, not as a byte of its own.
  EXPECT_TRUE(a.contains("<< /V (HLAVN\\")) << a.toStdString();
  h.u.nDruh = 2;
  const QHash<QString, QString> d = Polia(TFdf::Hlasenie2010(h, S("x.pdf"), S("<><>")));
  EXPECT_EQ(d.value(S("dhdh")) + d.value(S("dhh")), S("x"));
  EXPECT_EQ(d.value(S("Datum_zistenia_den")) + d.value(S("Datum_zistenia_mes")) + d.value(S("Datum_zistenia_rok")),
            S("030211"));
}

// The attachment files of the form of 2010: each employee a node of its page;
// five employees in one file of two pages, byte for byte its golden, the second
// page with its one employee; a birth number of nine digits split six and three;
// 250 employees in three files of the pages 1, 31 and 61.
TEST(REP_MZDHlasenie2009Fdf, AttachmentFiles2010) {
  TREP_MZDHlasenieDanForm f;
  Cast3(f.tblCast3, 5);
  f.tblCast3.Last();
  f.tblCast3.Edit();
  f.tblCast3.FieldByName("RODNE_CISLO").SetAsString(S("805101123"));
  f.tblCast3.FieldByName("PREMIA").SetAsCurrency(Currency(12));
  f.tblCast3.Post();
  const QString sId = S("<00000000000000000000000000000000><00000000000000000000000000000000>");
  const QList<TFdf::TPriloha> a = TFdf::Prilohy2010(f.tblCast3, S("2020123456"), S("/opt/kolmarx/PDF/hlasenie10_2_"), sId);
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/hlasenie10_2.fdf"), a[0].aObsah), QString());
  const QHash<QString, QString> p = Polia(a[0].aObsah);
  EXPECT_EQ(p.value(S("pocet")) + u'|' + p.value(S("PocetStran")) + u'|' + p.value(S("dic")), S("2|2|2020123456"));
  EXPECT_EQ(p.value(S("2.strana")), S("2"));
  EXPECT_EQ(p.value(S("1.1.Priezvisko")), S("Ďurčo (st.)"));
  EXPECT_EQ(p.value(S("2.1.RodneCislo-a")) + u'|' + p.value(S("2.1.RodneCislo-b")), S("805101|123"));
  EXPECT_EQ(p.value(S("2.1.VyplatenyPremia")) + u'|' + p.value(S("2.1.VyplatenyPremia-d")), S("12|00"));
  EXPECT_FALSE(p.contains(S("2.2.Priezvisko")));
  EXPECT_EQ(p.value(S("1.2.Mesiac-1-12")) + p.value(S("1.2.Mesiac-07")) + p.value(S("1.1.Preddavky-N")), S("XXX"));
  EXPECT_EQ(p.value(S("1.2.Preddavky-A")) + p.value(S("1.1.PocetDeti")), S("X0"));

  Cast3(f.tblCast3, 250);
  const QList<TFdf::TPriloha> b = TFdf::Prilohy2010(f.tblCast3, S("2020123456"), S("/opt/kolmarx/PDF/hlasenie10_2_"), sId);
  ASSERT_EQ(b.size(), 3);
  const int aPrve[] = {1, 31, 61};
  const char* const aPocty[] = {"30", "30", "3"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QHash<QString, QString> q = Polia(b[i].aObsah);
    EXPECT_EQ(b[i].nPrvaStrana, aPrve[i]);
    EXPECT_EQ(q.value(S("PocetStran")), S("63"));
    EXPECT_EQ(q.value(S("pocet")), S(aPocty[i]));
    EXPECT_EQ(q.value(S("1.strana")), QString::number(aPrve[i]));
    EXPECT_TRUE(b[i].aObsah.contains(S("/F (/opt/kolmarx/PDF/hlasenie10_2_%1.pdf)").arg(aPrve[i]).toLatin1()));
  }
  EXPECT_EQ(Polia(b[2].aObsah).value(S("3.2.Priezvisko")), S("Zamestnanec 250"));
  EXPECT_FALSE(Polia(b[2].aObsah).contains(S("3.3.Priezvisko")));
}
