/*
 * Works out the yearly rows of the statement and writes it as XML. Sumy reads five totals of the
 * year in one query and Riadky derives the 26 rows from them without touching the database. Xml
 * takes the rows from the statement's data, not from Riadky directly, so the caller can change
 * them in between. It writes the header through Hlavicka, the rows through Casti and then the
 * pages of employees, moving the dataset's current row as it fills the columns and returning it to
 * the first one at the end.
 */
#include "reports/tax/REP_MZDHlasenie2010.h"

#include "reports/tax/REP_MZDPrehladMesXml.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/session/SYS_SessionRoutines.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The five sums of the year by source: 1 the tax, 2 the deductions of wage type
// "470", 3 the tax bonus, 4 the premiums of the settlements registered in the year,
// 5 the tax withheld at source of December before and of January to November.
const char* const sSumy =
    "SELECT 1 AS zdroj, coalesce(sum(v.dan), 0) AS suma FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok "
    "UNION ALL SELECT 2, coalesce(sum(zp.suma), 0) FROM ksz.mzd_zrazky_polozka zp "
    "  JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
    "  JOIN ksz.subjekty sdm ON sdm.cislo_subjektu = zp.dm WHERE s.rok = :rok AND sdm.refer = '470' "
    "UNION ALL SELECT 3, coalesce(sum(v.bondan), 0) FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok "
    "UNION ALL SELECT 4, coalesce(sum(r.zampr), 0) FROM ksz.mzd_rocne_zuctovanie r "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu WHERE s.rok = :rok "
    "UNION ALL SELECT 5, coalesce(sum(v.zvldan), 0) FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "  WHERE (s.rok = :rok - 1 AND v.mesiac = 12) OR (s.rok = :rok AND v.mesiac BETWEEN 1 AND 11)";

// The floor at zero keeps a negative tax from producing a negative set-off: -5 counts as 0, 5
// stays 5.
Currency Kladne(const Currency& c) { return c < Currency() ? Currency() : c; }

QString Suma(const Currency& c) { return TREP_MZDPrehladMesXml::Suma(c); }
QString Priznak(bool b) { return b ? S("1") : S("0"); }
QString Dvojmiestne(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A date in three elements: day and month of two digits, the year of four.
void Den(TSYS_XmlRiadky& x, const char* sPrvok, const QDate& d) {
  // The three elements are written for a null date too, with empty content, so the structure does
  // not depend on the data.
  const bool b = d.isValid();
  x.Zaciatok(S(sPrvok)).Prvok(S("den"), b ? Dvojmiestne(d.day()) : QString());
  x.Prvok(S("mesiac"), b ? Dvojmiestne(d.month()) : QString()).Prvok(S("rok"), b ? QString::number(d.year()) : QString());
  x.Koniec(S(sPrvok));
}

void Telefon(TSYS_XmlRiadky& x, const char* sPrvok, const QString& sCislo) {
  const auto [sPredcislie, sZvysok] = TREP_MZDPrehladMesXml::Telefon(sCislo);
  x.Zaciatok(S(sPrvok)).Prvok(S("predcislie"), sPredcislie).Prvok(S("cislo"), sZvysok).Koniec(S(sPrvok));
}

// The array index is the row number and the ranges decide the part: 0 to 10, 11 and 12, 13 to 17,
// 18 to 25. The last part uses letters, so a[18] goes to "rA" and a[25] to "rH".
void Casti(TSYS_XmlRiadky& x, const std::array<Currency, 26>& a) {
  const auto riadok = [&](int n) { x.Prvok(S("r%1").arg(n, 2, 10, QLatin1Char('0')), Suma(a[n])); };
  x.Zaciatok(S("cast1"));
  for (int n = 0; n <= 10; ++n)
    riadok(n);
  x.Koniec(S("cast1")).Zaciatok(S("cast2"));
  riadok(11);
  riadok(12);
  x.Koniec(S("cast2")).Zaciatok(S("cast3"));
  for (int n = 13; n <= 17; ++n)
    riadok(n);
  x.Koniec(S("cast3")).Zaciatok(S("cast4"));
  for (int n = 18; n <= 25; ++n)
    x.Prvok(S("r") + QChar(u'A' + n - 18), Suma(a[n]));
  x.Koniec(S("cast4")).Prvok(S("medium5c"), S("0"));
}

// The column of the row t stands on, with bPrazdny the filler column: every leaf
// empty, the flags as well.
void Stlpec(TSYS_XmlRiadky& x, const TSYS_DataSet& t, bool bPrazdny) {
  // The three helpers test bPrazdny before they touch a field, because a filler column is written
  // when t is past its last row and has no current record.
  const auto text = [&](const char* s) { return bPrazdny ? QString() : t.FieldByName(S(s)).AsString(); };
  const auto suma = [&](const char* s) { return bPrazdny ? QString() : Suma(t.FieldByName(S(s)).AsCurrency()); };
  const auto priznak = [&](bool b) { return bPrazdny ? QString() : Priznak(b); };
  x.Prvok(S("rodneCislo"), text("RODNE_CISLO"));
  const QDate d = bPrazdny ? QDate() : t.FieldByName(S("DATUM_NARODENIA")).AsDate();
  x.Prvok(S("datumNarodenia"), d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString());
  x.Prvok(S("priezvisko"), text("PRIEZVISKO")).Prvok(S("meno"), text("MENO")).Zaciatok(S("trvalyPobyt"));
  for (const char* s : {"ulica", "cislo", "psc", "obec", "stat"})
    x.Prvok(S(s), text(QByteArray(s).toUpper().constData()));
  x.Koniec(S("trvalyPobyt")).Prvok(S("r4"), suma("PRIJEM")).Zaciatok(S("r5"));
  // The whole-year box and the month boxes exclude each other: "1-12" gives "1" in box00 and "0"
  // in box01 to box12, whatever MES1 to MES12 hold. Otherwise box00 is "0" and a month follows its
  // own column. The FDF attachments do not make this exclusion.
  const bool bCely = text("MESIACE") == QLatin1String("1-12");
  x.Prvok(S("box00"), priznak(bCely));
  for (int m = 1; m <= 12; ++m)
    x.Prvok(S("box") + Dvojmiestne(m),
            priznak(!bCely && !bPrazdny && t.FieldByName(S("MES%1").arg(m)).AsInteger() == 1));
  x.Koniec(S("r5")).Prvok(S("r6"), suma("ZAKLAD")).Zaciatok(S("r7")).Prvok(S("suma"), suma("PREDDAVKY"));
  x.Prvok(S("box1"), priznak(text("N") == QLatin1String("X"))).Prvok(S("box2"), priznak(text("A") == QLatin1String("X")));
  x.Koniec(S("r7")).Zaciatok(S("r8")).Prvok(S("suma"), suma("BONUS"));
  // Suma serves just as the test for an empty value here; the count itself is written without
  // decimals.
  const Currency nDeti = bPrazdny ? Currency() : t.FieldByName(S("DETI")).AsCurrency();
  x.Prvok(S("pocetDeti"), Suma(nDeti).isEmpty() ? QString() : CurrToStrDot(nDeti, 0));
  x.Koniec(S("r8")).Prvok(S("r9"), suma("PREMIA"));
}

} // namespace

TREP_MZDHlasenie2010::TSumy TREP_MZDHlasenie2010::Sumy(int nRok) {
  auto q = CreateQuery();
  q->SQL = QStringList{S(sSumy)};
  q->SetParam(S("rok"), nRok);
  q->Open();
  TSumy s;
  // The source number picks the member to fill, as SQL does not promise the order of the branches;
  // the null pointer at 0 makes the index equal the number. A new branch needs an entry here, or
  // the index runs past the array. A sum without rows arrives as 0 through coalesce, so the result
  // has five rows even for an empty year.
  Currency* const aZdroje[] = {nullptr, &s.nDan, &s.nZuctovanie, &s.nBonus, &s.nPremia, &s.nZrazkou};
  for (q->First(); !q->Eof(); q->Next())
    *aZdroje[q->FieldByName("zdroj").AsInteger()] = q->FieldByName("suma").AsCurrency();
  return s;
}

std::array<Currency, 26> TREP_MZDHlasenie2010::Riadky(const TSumy& s) {
  // Rows 0, 3, 9, 10, 11 and 12 are not computed here and stay zero; row 3 still counts in the sum
  // of row 4.
  std::array<Currency, 26> r{};
  r[1] = s.nDan;
  r[2] = s.nZuctovanie;
  r[4] = r[1] + r[2] + r[3];
  // The bonus is set off before the premium, and deductions are stored as negatives, so adding
  // them gives what remains. With tax 70, settlement -20, bonus 60, premium 10 and 15 withheld at
  // source, row 4 is 50, row 5 is -50 and row 6 is 0. That leaves 10 of the bonus and 10 of the
  // premium, of which rows 14 and 15 take 10 and 5, and row 16 ends at 0.
  r[5] = -std::min(Kladne(r[4]), s.nBonus);
  const Currency nBonusZostatok = s.nBonus + r[5];
  r[6] = -std::min(Kladne(r[4] + r[5]), s.nPremia);
  const Currency nPremiaZostatok = s.nPremia + r[6];
  r[7] = r[4] + r[5] + r[6];
  r[8] = r[7];
  r[13] = s.nZrazkou;
  // What rows 5 and 6 did not set off is set against the tax withheld at source,
  // which may so turn negative.
  r[14] = -std::min(r[13], nBonusZostatok);
  r[15] = -std::min(r[13] + r[14], nPremiaZostatok);
  r[16] = r[13] + r[14] + r[15];
  r[17] = r[16];
  r[18] = s.nBonus;
  // Rows 19 and 23 tell how much of the bonus and the premium both taxes together cover, rows 20
  // and 24 what is left over. In the example above 50 + 15 = 65 covers the bonus of 60, so row 20
  // is 0; the remaining 5 goes to the premium of 10 and row 24 is 5.
  r[19] = std::min(Kladne(r[4] + r[13]), r[18]);
  r[20] = r[18] - r[19];
  r[21] = r[20];
  r[22] = s.nPremia;
  r[23] = std::min(Kladne(r[4] + r[13] - r[19]), r[22]);
  r[24] = r[22] - r[23];
  r[25] = r[24];
  return r;
}

void TREP_MZDHlasenie2010::Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u,
                                    const QList<std::pair<QString, QString>>& aPocty) {
  // The three flags come from one number, so at most one is "1"; a kind outside 0 to 2 gives three
  // zeros.
  x.Zaciatok(S("hlavicka")).Zaciatok(S("druhHlasenia")).Prvok(S("rh"), Priznak(u.nDruh == 0));
  x.Prvok(S("oh"), Priznak(u.nDruh == 1)).Prvok(S("dh"), Priznak(u.nDruh == 2)).Koniec(S("druhHlasenia"));
  x.Prvok(S("dic"), u.sDic).Prvok(S("danovyUrad"), u.sUrad);
  x.Zaciatok(S("zdanovacieObdobie")).Prvok(S("rok"), QString::number(u.nRok));
  // The form takes the date of the supplementary statement as plain text.
  x.Text(S("datumDDP"), u.nDruh == 2 && u.dDodatocne.isValid() ? u.dDodatocne.toString(S("dd.MM.yyyy")) : QString());
  x.Koniec(S("zdanovacieObdobie"));
  x.Zaciatok(S("fo")).Prvok(S("priezvisko"), u.sPriezvisko).Prvok(S("meno"), u.sMeno).Prvok(S("titul"), u.sTitul);
  x.Koniec(S("fo"));
  x.Zaciatok(S("po")).Prvok(S("obchodneMeno"), u.sObchodne).Prvok(S("pravnaForma"), u.sForma).Koniec(S("po"));
  x.Zaciatok(S("sidlo")).Prvok(S("ulica"), u.sUlica).Prvok(S("cislo"), u.sCislo).Prvok(S("psc"), u.sPsc);
  x.Prvok(S("obec"), u.sObec);
  Telefon(x, "tel", u.sTelefon);
  Telefon(x, "fax", u.sFax);
  x.Koniec(S("sidlo"));
  x.Prvok(S("datumZuctovania"), u.dZuctovania.isValid() ? u.dZuctovania.toString(S("dd.MM.yyyy")) : QString());
  x.Zaciatok(S("vypracoval")).Prvok(S("kto"), u.sVypracoval);
  Den(x, "dna", u.dVypracovania);
  Telefon(x, "tel", u.sTelefon);
  x.Koniec(S("vypracoval"));
  // The counts differ between callers, which pass the element names with their values; they are
  // written in the given order, between the preparer and the date of the declaration.
  for (const auto& [sPrvok, sHodnota] : aPocty)
    x.Prvok(sPrvok, sHodnota);
  Den(x, "datumVyhlasenia", u.dVypracovania);
  x.Koniec(S("hlavicka"));
}

QStringList TREP_MZDHlasenie2010::Xml(const THlasenie& h, TSYS_DataSet& t) {
  TSYS_XmlRiadky x(true, S("  "));
  x.Hlbka(1);
  Hlavicka(x, h.u,
           {{S("pocetStranC5"), QString::number(h.Strany())}, {S("pocetZamC5"), QString::number(h.nZam)},
            {S("pocetZamBonC5"), QString::number(h.nZamBon)}, {S("pocetZamPremC5"), QString::number(h.nZamPrem)}});
  x.Zaciatok(S("telo"));
  Casti(x, h.aVstup);
  // The statement's page count drives the loop, not the end of t, so it must match the rows: a
  // smaller count would leave employees out, a larger one would add pages of filler columns.
  const int nStran = h.Strany();
  t.First();
  for (int nStrana = 1; nStrana <= nStran; ++nStrana) {
    x.Zaciatok(S("cast5")).Zaciatok(S("strana")).Prvok(S("aktualna"), QString::number(nStrana));
    x.Prvok(S("celkovo"), QString::number(nStran)).Koniec(S("strana"));
    for (int n = 1; n <= 4; ++n) {
      const QString sStlpec = S("stlpec") + QString::number(n);
      x.Zaciatok(sStlpec);
      // A page has four columns even when the rows run out: with five employees, page 2 has one
      // filled column and three empty ones. Eof is asked anew for a column and Next is called just
      // while a row is left.
      Stlpec(x, t, t.Eof());
      x.Koniec(sStlpec);
      if (!t.Eof())
        t.Next();
    }
    x.Koniec(S("cast5"));
  }
  t.First();
  x.Koniec(S("telo"));
  return x.Riadky();
}
