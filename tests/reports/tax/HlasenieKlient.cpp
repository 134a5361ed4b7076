/*
 * Writes a payroll year into the tables and drives the annual statement's dialog over it. Each
 * record starts in Register, whose number then keys the detail rows; the number from Zamestnanec
 * is what pay, settlements, children, deductions and contracts refer to, and the one from Druh
 * goes into Zrazka. RokSiestich combines these into a full example year. Otvor opens the dialog,
 * Napis types into its review form, and the last three functions pick out the written file and
 * parts of its text.
 */
#include "reports/tax/HlasenieKlient.h"

#include "system/data/connection/SYS_Params.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
// Amounts stay decimal text in the callers and are parsed by Currency, so none is written as a
// floating-point literal.
QVariant Suma(const char* s) { return CurrVar(Currency(S(s))); }
} // namespace

THlasenieKlient::THlasenieKlient(int nRok, const char* sDenVyp) : k(nRok, 12, sDenVyp) {
  // The year may already have its configuration row; then the account alone is replaced.
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_prikaz (rok, iban) VALUES (:rok, 'SK8902000000001234567890') "
                   "ON CONFLICT (rok) DO UPDATE SET iban = excluded.iban"),
                 {{S("rok"), nRok}});
}

// A null rok makes a record that belongs to no year, as for employees and states. The code sRefer
// doubles as the name and is not checked for repeats: many records here share "1".
int THlasenieKlient::Register(int nZlozka, const QVariant& rok, const QString& sRefer) {
  return k.t.owner
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
               "(:zlozka, :rok, :refer, :refer, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("rok"), rok}, {S("refer"), sRefer}})
      .toInt();
}

int THlasenieKlient::Zamestnanec(const char* sPriezvisko, const char* sMeno, const char* sRodneCislo,
                                 const char* sTin, const char* sKodStatu) {
  // Each employee gets a state record of their own, even when the code repeats. Code "703" is
  // stored as SK and any other as CZ, so "203" gives CZ.
  const int nStat = Register(901, QVariant(), S(sKodStatu));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_stat (cislo_subjektu, kod) VALUES (:n, :kod)"),
                 {{S("n"), nStat}, {S("kod"), QString::fromLatin1(sKodStatu) == QLatin1String("703") ? S("SK") : S("CZ")}});
  const int n = Register(902, QVariant(), S(sPriezvisko));
  // The address and the birth date are the same for everybody; the date is not derived from
  // sRodneCislo.
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, ulica, cislo, psc, obec, "
                   "stat, datum_nar, rodne_cislo, tin) VALUES (:n, :p, :m, 'Dlhá', '12', '82105', 'Bratislava', :stat, "
                   "'1980-05-14', :rc, :tin)"),
                 {{S("n"), n}, {S("p"), S(sPriezvisko)}, {S("m"), S(sMeno)}, {S("stat"), nStat},
                  {S("rc"), S(sRodneCislo)}, {S("tin"), S(sTin)}});
  return n;
}

void THlasenieKlient::Mzda(int nPracovnik, int nMesiac, const char* sBrutto, const char* sDan, const char* sBonus,
                           const char* sFondy, const char* sZdravotne, const char* sSocialne, int nDeti) {
  // Four funds share the social total equally: "94" gives 23.5 each, "141" gives 35.25.
  const Currency nStvrtina = Currency(S(sSocialne)) / 4;
  // The gross amount fills both brutto_d and brutto_zs. The contributions in fondy_d are stored as
  // given, not added up: 134 equals 40 + 94, but 107.2 stands beside 32 and 80.
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, brutto_d, dan, bondan, fondy_d, "
                   "fond_zdr, fond_nem, fond_sta, fond_inv, fond_nez, deti_bonus, brutto_zs) VALUES (:n, :mesiac, :p, "
                   ":brutto, :dan, :bonus, :fondy, :zdr, :s, :s, :s, :s, :deti, :brutto)"),
                 {{S("n"), Register(931, k.nRok, S("1"))}, {S("mesiac"), nMesiac}, {S("p"), nPracovnik},
                  {S("brutto"), Suma(sBrutto)}, {S("dan"), Suma(sDan)}, {S("bonus"), Suma(sBonus)},
                  {S("fondy"), Suma(sFondy)}, {S("zdr"), Suma(sZdravotne)}, {S("s"), CurrVar(nStvrtina)},
                  {S("deti"), nDeti}});
}

void THlasenieKlient::Zuctovanie(int nPracovnik, int nRokZapisu, bool bVykonane, const char* sBrutto,
                                 const char* sSuhrn, const char* sPrepl, const char* sUroky) {
  // The date of completion tells the two cases apart: 20 February of nRokZapisu when carried out,
  // NULL when not. The funds and the deductible amount are fixed, so they do not follow from the
  // employee's pay.
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik, brutto, suhrn, prepl, "
                   "bonus_uroky, datum_vykonania, uhrn_90, fondy_sp, fondy_zp, odpoc) VALUES (:n, :p, :brutto, "
                   ":suhrn, :prepl, :uroky, :datum, 'A', 940, 430, 5646.48)"),
                 {{S("n"), Register(927, nRokZapisu, S("1"))}, {S("p"), nPracovnik}, {S("brutto"), Suma(sBrutto)},
                  {S("suhrn"), Suma(sSuhrn)}, {S("prepl"), Suma(sPrepl)}, {S("uroky"), Suma(sUroky)},
                  {S("datum"), bVykonane ? QVariant(QDate(nRokZapisu, 2, 20)) : QVariant()}});
}

void THlasenieKlient::Dieta(int nPracovnik, int nRiadok, const char* sMeno, const QDate& dNar, const char* sRc,
                            char cPohlavie, const QList<std::pair<int, const char*>>& aMesiace, int nRokBonusu) {
  // An employee's children share one header. No row found reads as 0, so the first child makes the
  // header and later ones add their lines to it.
  int nHlavicka = k.t.owner
                      .Value(S("SELECT cislo_subjektu FROM ksz.mzd_deti_hlavicka WHERE pracovnik = :p"),
                             {{S("p"), nPracovnik}})
                      .toInt();
  if (nHlavicka == 0) {
    nHlavicka = Register(904, QVariant(), S("1"));
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik) VALUES (:n, :p)"),
                   {{S("n"), nHlavicka}, {S("p"), nPracovnik}});
  }
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_deti_polozka (cislo_subjektu, riadok, meno, pohlavie, dat_nar, rc) VALUES "
                   "(:n, :r, :meno, :pohl, :nar, :rc)"),
                 {{S("n"), nHlavicka}, {S("r"), nRiadok}, {S("meno"), S(sMeno)},
                  {S("pohl"), QString(QLatin1Char(cPohlavie))}, {S("nar"), dNar}, {S("rc"), S(sRc)}});
  // The bonus record points to the child by employee and line number, so nRiadok must differ among
  // one employee's children. It carries its own year, which lets a child have a bonus outside the
  // working year.
  TSYS_Params p{{S("n"), Register(903, nRokBonusu ? nRokBonusu : k.nRok, S("1"))}, {S("p"), nPracovnik},
                {S("r"), nRiadok}};
  QStringList aStlpce, aHodnoty;
  // Columns and placeholders are collected in step: months 1 and 6 give ",m1,m6" and ",:m1,:m6".
  // Months not listed are left out of the INSERT, and an empty list adds no comma. A month listed
  // twice would name its column twice, which the database rejects.
  for (const auto& [m, s] : aMesiace) {
    aStlpce << S("m%1").arg(m);
    aHodnoty << S(":m%1").arg(m);
    p.Set(S("m%1").arg(m), Suma(s));
  }
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti%1) VALUES (:n, :p, :r%2)")
                     .arg(aStlpce.isEmpty() ? QString() : u',' + aStlpce.join(u','),
                          aHodnoty.isEmpty() ? QString() : u',' + aHodnoty.join(u',')),
                 p);
}

int THlasenieKlient::Druh(const char* sRefer, char cOznac) {
  const int n = Register(908, k.nRok, S(sRefer));
  // Without a mark the wage type is a bare register record. With one, the deduction type has to be
  // made first, because the wage type's row refers to its number.
  if (cOznac) {
    const int nTyp = Register(908, QVariant(), S("typ"));
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_typ_zrazky (cislo_subjektu, oznac) VALUES (:n, :o)"),
                   {{S("n"), nTyp}, {S("o"), QString(QLatin1Char(cOznac))}});
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_zraz) VALUES (:n, :t)"),
                   {{S("n"), n}, {S("t"), nTyp}});
  }
  return n;
}

void THlasenieKlient::Zrazka(int nPracovnik, int nMesiac, int nDruh, const char* sSuma) {
  // Every deduction gets a header of its own with a single line, so two in the same month are two
  // documents.
  const int n = Register(933, k.nRok, S("1"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
                   "VALUES (:n, :p, :mesiac, 'N')"),
                 {{S("n"), n}, {S("p"), nPracovnik}, {S("mesiac"), nMesiac}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:n, 1, :dm, :suma)"),
                 {{S("n"), n}, {S("dm"), nDruh}, {S("suma"), Suma(sSuma)}});
}

void THlasenieKlient::Zmluva(int nPracovnik, int nZmluva, const char* sKod, const char* sPrijem) {
  // The income does not refer to sKod directly: its header names nZmluva, the contract line with
  // that number names the kind of relationship, and that record holds the code. Both rows must
  // therefore carry the same nZmluva.
  const int nDruh = Register(913, QVariant(), S(sKod));
  const int nHlavicka = Register(924, QVariant(), S("1"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) VALUES (:n, :p)"),
                 {{S("n"), nHlavicka}, {S("p"), nPracovnik}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, druh_ppv) VALUES "
                   "(:n, 1, :z, :d)"),
                 {{S("n"), nHlavicka}, {S("z"), nZmluva}, {S("d"), nDruh}});
  // The income is always entered in month 1 of the working year.
  const int nPrijem = Register(925, k.nRok, S("1"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES "
                   "(:n, :p, :z, 1)"),
                 {{S("n"), nPrijem}, {S("p"), nPracovnik}, {S("z"), nZmluva}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, suma) VALUES (:n, 1, :s)"),
                 {{S("n"), nPrijem}, {S("s"), Suma(sPrijem)}});
}

TREP_MZDHlasenieDanForm& THlasenieKlient::Otvor() {
  f.FormCreate();
  // A failed FInit is reported with the session's messages but does not stop the test.
  EXPECT_TRUE(f.FInit(0, 0)) << k.t.Messages().toStdString();
  // Chosen after FInit, so it replaces whatever selection the dialog started with.
  f.cmbEDane->setCurrentIndex(1); // the Java launcher
  return f;
}

void Napis(TMZD_HlasenieVstZaklad& f, int n, const char* sText) {
  // The row n must be one the form has, as the editor is used unchecked.
  TSYS_CurrencyEdit* p = f.Edit(n);
  p->setFocus();
  // Typing then replaces the old amount instead of adding to it, and Tab leaves the field as a
  // user would.
  p->selectAll();
  QTest::keyClicks(p, S(sText));
  QTest::keyClick(p, Qt::Key_Tab);
}

QString Obsah(const QString& sSubor) {
  QFile f(sSubor);
  // A file that cannot be opened gives the same empty text as an empty one.
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString JedinySubor(THlasenieKlient& h) {
  const QStringList a = h.k.Subory();
  EXPECT_EQ(a.size(), 1) << a.join(u' ').toStdString();
  // The expectation above does not end the function, so an empty list must not reach a[0]. With
  // several files the failure is recorded and the first is used.
  if (a.isEmpty())
    return {};
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("ryba_hlasenie_05-07-2026.xml"));
  return a[0];
}

QString Vyrez(const QString& sXml, const QString& sOd, const QString& sDo) {
  const qsizetype i = sXml.indexOf(sOd);
  // The cut begins at sOd itself and ends just before sDo: from "<a>1</a><b>", "<a>" to "<b>"
  // gives "<a>1</a>". The search for sDo starts at the same place, so equal marks give an empty
  // text.
  return i < 0 ? QString() : sXml.mid(i, sXml.indexOf(sDo, i) - i);
}


void THlasenieKlient::RokSiestich() {
  THlasenieKlient& h = *this;
  const int nRok = k.nRok;
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  for (int m : {2, 3, 4, 7})
    h.Mzda(a, m, "1000", "50", "140", "134", "40", "94", 2);
  // Her seven children cover the bonus cases. This one has it from March to December, 10 x 140 =
  // 1400.
  h.Dieta(a, 1, "Peter Adam", QDate(2015, 3, 12), "1234", 'M',
          {{3, "140"}, {4, "140"}, {5, "140"}, {6, "140"}, {7, "140"}, {8, "140"}, {9, "140"}, {10, "140"},
           {11, "140"}, {12, "140"}});
  QList<std::pair<int, const char*>> aRok;
  // A bonus of 100 in each month, 1200 a year, shared by several children below.
  for (int m = 1; m <= 12; ++m)
    aRok << std::pair{m, "100"};
  h.Dieta(a, 2, "Eva Adamová", QDate(2016, 11, 5), "5678", 'Z', aRok);
  h.Dieta(a, 3, "Ivan Adam", QDate(2018, 1, 2), "0011", 'M', {{1, "50"}, {6, "50"}});
  h.Dieta(a, 4, "Ela Adamová", QDate(2019, 12, 24), "0022", 'Z', {{12, "60"}});
  h.Dieta(a, 5, "Oto Adam", QDate(2020, 6, 1), "0033", 'M', aRok);
  // The two months cancel out, 10 - 10 = 0, so there are bonus amounts but no bonus for the year.
  h.Dieta(a, 6, "Bez bonusu", QDate(2021, 6, 1), "0044", 'M', {{1, "10"}, {2, "-10"}});
  // A full bonus, but recorded under the year before the working one.
  h.Dieta(a, 7, "Minulý rok", QDate(2010, 6, 1), "0055", 'M', aRok, nRok - 1);
  const int b = h.Zamestnanec("Bednár", "Ján", "7703031111");
  // Twelve months add up to the settlement below: 12 x 1500 = 18000 and 12 x 100 = 1200.
  for (int m = 1; m <= 12; ++m)
    h.Mzda(b, m, "1500", "100", "0", "201", "60", "141");
  h.Zuctovanie(b, nRok, true, "18000", "1200");
  // The ampersand in the surname has to be escaped in XML.
  const int c = h.Zamestnanec("Cibula & syn", "Karol", "6601012222", "CZ8001011234", "203");
  for (int m = 1; m <= 6; ++m)
    h.Mzda(c, m, "800", "40", "0", "107.2", "32", "80");
  // Six months give 4800 and 240. Being not carried out, this settlement has no completion date.
  h.Zuctovanie(c, nRok + 1, false, "4800", "240");
  const int d = h.Zamestnanec("Dvorský", "Milan", "7012123333");
  for (int m = 1; m <= 12; ++m)
    h.Mzda(d, m, "2000", "150");
  // The overpayment of 35.5 is the part Bednár's settlement lacks; the interest stays 0.
  h.Zuctovanie(d, nRok + 1, true, "24000", "1800", "35.5");
  const int e = h.Zamestnanec("Eliášová", "Zuzana", "7562124444");
  for (int m = 1; m <= 12; ++m)
    h.Mzda(e, m, "1200", "60");
  // Here the overpayment is 0 and the interest bonus 120, the reverse of Dvorský's.
  h.Zuctovanie(e, nRok + 1, true, "14400", "720", "0", "120");
  const int fi = h.Zamestnanec("Fialová", "Oľga", "8856015555");
  // One month with an advance of 30 and zero gross, so a filter on income alone would miss her.
  h.Mzda(fi, 5, "0", "30");
}

