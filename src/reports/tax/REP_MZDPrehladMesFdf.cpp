/*
 * Fills three FDF forms from the data of one monthly statement: its first page, the employees'
 * pages and the confirmation. Each method appends fields to its own TSYS_FdfSubor in the order
 * they are to stand in the file and finally has Obsah build the bytes for the given PDF. The forms
 * share no state, only the helpers of TREP_FdfPolia and the page count from TREP_MZDPrehladMesXml.
 * The first page and the confirmation are flat lists of fields, while the employees' form nests
 * them by page and column, so its brackets are written by hand and must stay paired.
 */
#include "reports/tax/REP_MZDPrehladMesFdf.h"

#include "reports/tax/REP_FdfPolia.h"
#include "reports/tax/REP_MZDPrehladMesXml.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using P = TREP_FdfPolia;

// The frame for the employees' form: sZatvorka is the indent before the bracket that closes the
// field list, sId the indent of the identifier, aKoniec the closing lines of the file.
TSYS_FdfSubor::TRamec Ramec(const QString& sZatvorka, const QString& sId, const QStringList& aKoniec) {
  TSYS_FdfSubor::TRamec r{S("     "), aKoniec};
  r.sKoniecPoli = sZatvorka + u']';
  r.sOdsadenieId = sId;
  return r;
}

void Horne(TSYS_FdfSubor& f, const char* sPole, const QString& s) { P::Text(f, S(sPole), s); }

} // namespace

QByteArray TREP_MZDPrehladMesFdf::PrvaStrana(const TREP_MZDPrehladMesUdaje& u, const QString& sPdf) {
  TSYS_FdfSubor f(S("\t"));
  const QString sRok = QString::number(u.nRok);
  f.Pole(S("DIC"), TSYS_FdfSubor::Doslovne(u.sDic), false);
  Horne(f, "danovy_urad", u.sUrad);
  // The regular and the corrective box come from one flag, so exactly one of them is marked.
  f.Pole(S("rdp"), P::Znak(!u.bOpravny), false).Pole(S("odp"), P::Znak(u.bOpravny), false);
  f.Pole(S("mesiac"), QString::number(u.nMesiac), false).Pole(S("rok"), sRok.right(2), false);
  // The date of finding the error is filled only in a corrective statement with a valid date;
  // otherwise its three fields are still written, but empty.
  const bool bZistenie = u.bOpravny && u.dOpravny.isValid();
  f.Pole(S("Zistenie_den"), bZistenie ? P::Dve(u.dOpravny.day()) : QString(), false);
  f.Pole(S("Zistenie_mes"), bZistenie ? P::Dve(u.dOpravny.month()) : QString(), false);
  f.Pole(S("Zistenie_rok"), bZistenie ? QString::number(u.dOpravny.year()).right(2) : QString(), false).Riadok({});
  Horne(f, "priezvisko", u.sPriezvisko);
  Horne(f, "meno", u.sMeno);
  Horne(f, "titul", u.sTitul);
  f.Riadok({});
  Horne(f, "obch_meno", u.sObchodne);
  Horne(f, "pravna_forma", u.sForma);
  Horne(f, "ulica", u.sUlica);
  Horne(f, "cislo", u.sCislo);
  Horne(f, "psc", u.sPsc);
  Horne(f, "obec", u.sObec);
  // The split numbers are kept because the telephone is needed again in the declaration below.
  const auto [sTelPred, sTel] = P::Telefon(u.sTelefon);
  const auto [sFaxPred, sFax] = P::Telefon(u.sFax);
  Horne(f, "tel_predvolba", sTelPred);
  Horne(f, "tel_cislo", sTel);
  Horne(f, "fax_predvolba", sFaxPred);
  Horne(f, "fax_cislo", sFax);
  f.Riadok({});
  f.Pole(S("pocet_stran"), QString::number(TREP_MZDPrehladMesXml::StranyCast5(u.aCast5.size())), false);
  f.Pole(S("pocet_zamestnancov"), QString::number(u.aCast5.size()), false).Riadok({});
  Horne(f, "vyhotovil", u.sVyhotovil);
  Horne(f, "Vyhlasenie_tel_predvolba", sTelPred);
  Horne(f, "Vyhlasenie_tel_cislo", sTel);
  const QDate& d = u.dVyhotovenie;
  f.Pole(S("Vyhlasenie_den"), d.isValid() ? P::Dve(d.day()) : QString(), false);
  f.Pole(S("Vyhlasenie_mes"), d.isValid() ? P::Dve(d.month()) : QString(), false);
  f.Pole(S("Vyhlasenie_rok"), d.isValid() ? QString::number(d.year()).right(2) : QString(), false).Riadok({});
  const auto& r = u.aRiadky;
  P::Suma(f, S("I_r0"), r[0]);
  P::Datum(f, S("I_r1"), u.dDatum01);
  P::Suma(f, S("I_r1"), r[1]);
  P::SumaZnak(f, S("I_r2"), r[2]);
  P::SumaZnak(f, S("I_r3"), r[3]);
  P::Suma(f, S("I_r4"), r[4]);
  P::SumaZnak(f, S("I_r5"), r[5]);
  P::SumaZnak(f, S("I_r6"), r[6]);
  P::Suma(f, S("I_r7"), r[7]);
  P::Datum(f, S("I_r8"), u.dDatum08);
  P::Suma(f, S("I_r8"), r[8]);
  f.Riadok({});
  // The rows of part II are lettered: index 9 becomes "II_rA" and index 14 "II_rF".
  for (int n = 9; n <= 14; ++n)
    P::Suma(f, S("II_r") + QChar(u'A' + n - 9), r[n]);
  f.Riadok({});
  f.Pole(S("III_poukazanie"), P::Znak(u.bZiadostB), false).Pole(S("III_postou"), P::Znak(u.bPoukazka), false);
  f.Pole(S("III_ucet"), P::Znak(u.bUcet), false).Pole(S("III_stvrtrok"), u.sStvrtrok, false);
  P::Suma(f, S("III_suma"), u.nBonus);
  f.Pole(S("III_cislo_uctu"), u.sUcet, false).Pole(S("III_kod_banky"), u.sBanka, false).Riadok({});
  f.Pole(S("IV_poukazanie"), P::Znak(u.bZiadostP), false).Pole(S("IV_postou"), P::Znak(u.bPoukazkaP), false);
  // Only the last two digits of a four-digit year go into the field, "2011" giving "11"; an empty
  // year stays empty.
  f.Pole(S("IV_ucet"), P::Znak(u.bUcetP), false).Pole(S("IV_rok"), u.sRokP.mid(2, 2), false);
  P::Suma(f, S("IV_suma"), u.nPremium);
  f.Pole(S("IV_cislo_uctu"), u.sUcetP, false).Pole(S("IV_kod_banky"), u.sBankaP, false).Riadok({});
  f.Tlac(S("\t"));
  return f.Obsah(sPdf, S("<97fb02b45ad58b6aa2b6872c3aa1944c><9de158208a4c769cd4170b2fe84a6777>"), P::RamecStrany());
}

// Writes one file of consecutive pages starting with page nPrva, which counts from 1. Further
// files follow when nPrva moves on by nStranSuboru.
QByteArray TREP_MZDPrehladMesFdf::Zamestnanci(const TREP_MZDPrehladMesUdaje& u, int nPrva, const QString& sPdf) {
  const int nStran = TREP_MZDPrehladMesXml::StranyCast5(u.aCast5.size());
  // The last file takes just the pages that are left: of 7 pages, a file starting at page 6 has at
  // most 2. A start past the last page leaves the loop without a pass.
  const int nPocet = std::min(nStranSuboru, nStran - nPrva + 1);
  const QString s6 = S("      "), s7 = S("       \t"), s8 = S("        "), s10 = S("          ");
  TSYS_FdfSubor f(s6);
  f.Pole(S("PocetStran"), QString::number(nStran), false).Pole(S("dic"), TSYS_FdfSubor::Doslovne(u.sDic), false);
  f.Pole(S("akt"), S("1"), false).Pole(S("pocet"), QString::number(nPocet), false);
  for (int nStrana = 0; nStrana < nPocet; ++nStrana) {
    // The group is named by its position in this file, from 1 again in every file, while "strana"
    // holds the page number within the whole part. A field's full name is thus built from page
    // position, column and field, such as "1.2.Meno".
    f.Riadok(s6 + S("<< /T (%1)/Kids").arg(nStrana + 1)).Riadok(s8 + u'[');
    f.Pole(s7, S("strana"), QString::number(nPrva + nStrana), false).Riadok({});
    for (int n = 0; n < 4; ++n) {
      // The employee's index in the whole list: for nPrva 6, the file's second page and its third
      // column it is (5 + 1) * 4 + 2 = 26. The four columns have to agree with the page size
      // StranyCast5 counts with.
      const qsizetype i = qsizetype(nPrva - 1 + nStrana) * 4 + n;
      // Leaving before the column's group is opened keeps the brackets paired, so a partly filled
      // last page simply has fewer columns.
      if (i >= u.aCast5.size())
        break;
      const TREP_PrehladCast5Riadok& z = u.aCast5[i];
      f.Riadok(s7 + S("<< /T (%1)/Kids ").arg(n + 1)).Riadok(s10 + u'[');
      // An amount takes two fields, the euros under the given name and the cents under the same
      // name with "-d".
      const auto suma = [&](const char* sPole, const Currency& c) {
        const auto [sEura, sCenty] = P::Casti(c);
        f.Pole(s8, S(sPole), sEura, false).Pole(s8, S(sPole) + S("-d"), sCenty, false);
      };
      // Expects the number without a slash: the first six characters, then up to four more. A
      // nine-character number leaves three for the second field.
      f.Pole(s8, S("RodneCislo-a"), z.sRodneCislo.left(6), false);
      f.Pole(s8, S("RodneCislo-b"), z.sRodneCislo.mid(6, 4).trimmed(), false);
      // The first pair is spelled out because the element type of the list is deduced from it; the
      // braces after it rely on that.
      for (const auto& [sPole, sHodnota] : {std::pair{"Priezvisko", z.sPriezvisko}, {"Meno", z.sMeno},
                                            {"Ulica", z.sUlica}, {"Cislo", z.sCislo}, {"PSC", z.sPsc},
                                            {"Obec", z.sObec}, {"Stat", z.sStat}})
        f.Pole(s8, S(sPole), sHodnota, true);
      suma("UhrnPrijmov", z.nPrijem);
      suma("Dohoda", z.nPrijemDohoda);
      suma("SocialnePoistenie", z.nPoistSp);
      suma("ZdravotnePoistenie", z.nPoistZp);
      suma("ZrazenePreddavky", z.nPreddavky);
      f.Pole(s8, S("NCZD"), P::Znak(z.bOdpocet), false).Pole(s8, S("RocneZuctovanie"), P::Znak(z.bRocneZuctovanie), false);
      suma("VyplatenyBonus", z.nBonusA);
      suma("VyplatenyBonusB", z.nBonusB);
      suma("VyplatenyPremia", z.nPremia);
      f.Pole(s8, S("PocetDeti"), CurrToStrDot(z.nDeti, 0), false);
      // Closes the column's list and then its dictionary, the reverse of the order in which they
      // were opened; the page's own pair follows after the loop.
      f.Riadok(s10 + u']').Riadok(s10 + S(">>"));
    }
    f.Riadok(s8 + u']').Riadok(s6 + S(">>"));
  }
  // The closing lines are passed in full here, unlike in the other two forms, which take the
  // shared frame RamecStrany.
  return f.Obsah(sPdf, S("<ddc3355b1fd2420733ea3739a242e02a><25cb8633995744a5a35366d96be3d877>"),
                 Ramec(S("    "), S("    "), {S("  >>"), S(">>"), S("endobj"), S("trailer"), S("<< /Root 1 0 R >>"),
                                               S("%%EOF")}));
}

// Unlike the first page, this form takes the year in full, the street and house number in one
// field and each amount undivided in a single field.
QByteArray TREP_MZDPrehladMesFdf::Potvrdenie(const TREP_MZDPrehladMesUdaje& u, const QString& sPdf) {
  TSYS_FdfSubor f(S("      "));
  f.Pole(S("Mesiac"), QString::number(u.nMesiac), false).Pole(S("Rok"), QString::number(u.nRok), false);
  Horne(f, "Subjekt", P::Subjekt(u.sObchodne, u.sPriezvisko, u.sMeno, u.sTitul));
  f.Pole(S("Rodne_cislo"), QString(), false).Pole(S("DIC"), TSYS_FdfSubor::Doslovne(u.sDic), false);
  f.Pole(S("Ulica"), P::Ulica(u.sUlica, u.sCislo), false);
  Horne(f, "PSC", u.sPsc);
  Horne(f, "Obec", u.sObec);
  f.Pole(S("Stat"), S("SK"), false).Pole(S("Riadny"), P::Znak(!u.bOpravny), false).Pole(S("Opravny"), P::Znak(u.bOpravny), false);
  f.Pole(S("pocet_stran"), QString::number(TREP_MZDPrehladMesXml::StranyCast5(u.aCast5.size())), false);
  // A missing date of issue leaves the field empty but present.
  f.Pole(S("Datum"), u.dVyhotovenie.isValid() ? u.dVyhotovenie.toString(S("dd.MM.yyyy")) : QString(), false);
  f.Pole(S("SumaBonus"), P::Ciarka(u.nBonus), false).Pole(S("SumaPremia"), P::Ciarka(u.nPremium), false);
  f.Riadok({}).Tlac(S("\t"));
  return f.Obsah(sPdf, S("<d9664e013e40eb1b410d492f60a00950><fd19c945feefe8d7d2ba0f2d6f95099a>"), P::RamecStrany());
}
