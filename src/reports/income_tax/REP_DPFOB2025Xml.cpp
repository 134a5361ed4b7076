/*
 * Writes the return as a list of XML lines, straight from top to bottom, through one TDokument
 * that the functions pass along. Riadky runs the header and then the three parts of the body; each
 * part continues the row numbers where the one before it stopped, so the order of the calls is the
 * order of the form. No tax is computed here: apart from simple differences, one sum and the limit
 * at zero after the bonus, the amounts come ready from u. Elements without a source in u are still
 * written, empty or with a fixed value.
 */
#include "reports/income_tax/REP_DPFOB2025Xml.h"

#include "reports/income_tax/REP_DPFOBUdaje.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"

#include <initializer_list>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An amount with two decimals and a point; the form leaves a zero amount empty.
QString Suma(const Currency& n) {
  // The test is on the formatted text, so whatever prints as 0.00 is left empty.
  const QString s = CurrToStrDot(n, 2);
  return s == QLatin1String("0.00") ? QString() : s;
}

// A difference written only when it is above zero (a profit); else empty.
QString Kladny(const Currency& n) { return n > Currency() ? Suma(n) : QString(); }

// Short calls over the XML writer that take UTF-8 literals. Z opens a group and K closes it; each
// Z needs a K of the same name, with the inner groups closed first.
class TDokument {
public:
  TDokument() : x(false, S("\t"), S("dokument"), QString()) {}
  void Z(const char* s) { x.Zaciatok(S(s)); }
  void K(const char* s) { x.Koniec(S(s)); }
  // Without a value the element is still written, only empty.
  void P(const char* s, const QString& sHodnota = {}) { x.Prvok(S(s), sHodnota); }
  // Elements left empty, one per name.
  void Prazdne(std::initializer_list<const char*> a) {
    for (const char* s : a)
      P(s);
  }
  // Elements sPredpona + n for n from nOd to nDo, all empty.
  void Rad(const char* sPredpona, int nOd, int nDo, const QString& sHodnota = {}) {
    // Both ends belong to the range: "r", 58, 65 writes the eight elements r58 to r65.
    for (int n = nOd; n <= nDo; ++n)
      x.Prvok(S(sPredpona) + QString::number(n), sHodnota);
  }
  void Prazdny(const char* s) { x.Prazdny(S(s)); }
  // A row of a table with s1 and s2 (bS2) of the values given.
  void Stlpce(const QString& sRiadok, const QString& s1 = {}, const QString& s2 = {}, bool bS2 = true) {
    x.Zaciatok(sRiadok);
    x.Prvok(S("s1"), s1);
    // With bS2 false the element s2 is missing altogether, which is not the same as an empty s2;
    // rows t2r12 and t3r18 need this.
    if (bS2)
      x.Prvok(S("s2"), s2);
    x.Koniec(sRiadok);
  }
  TSYS_XmlRiadky x;
};

// Month names have two digits: 1 gives m01 and 12 gives m12. The loops start from 0, so there is
// an m00 as well.
QString Mesiac(int n) { return n < 10 ? S("m0") + QString::number(n) : S("m") + QString::number(n); }

void Hlavicka(TDokument& d, const TREP_DPFOBUdaje& u) {
  d.Z("hlavicka");
  d.P("dic", u.sDic);
  d.P("datumNarodenia");
  d.Z("typDP");
  d.P("rdp", S("1"));
  d.P("odp", S("0"));
  d.P("ddp", S("0"));
  d.K("typDP");
  d.Z("zdanovacieObdobie");
  d.P("rok", S("2025"));
  d.P("datumDDP");
  d.K("zdanovacieObdobie");
  // The SK NACE code without its points, cut into 2, 2 and 1 characters.
  const QString sNace = QString(u.sSkNace).remove(u'.');
  d.Z("skNace");
  // "62.01.0" becomes "62010" and is cut into 62, 01 and 0. Past the end mid returns an empty
  // text, so a short or empty code leaves the later parts empty.
  d.P("k1", sNace.mid(0, 2));
  d.P("k2", sNace.mid(2, 2));
  d.P("k3", sNace.mid(4, 1));
  d.P("cinnost");
  d.K("skNace");
  d.P("priezvisko", u.sPriezvisko);
  d.P("meno", u.sMeno);
  d.P("titul", u.sTitul);
  d.P("titulZa");
  d.Z("adresaTrvPobytu");
  d.P("ulica", u.sUlica);
  d.P("cislo", u.sCislo);
  d.P("psc", u.sPsc);
  d.P("obec", u.sObec);
  d.P("stat", S("SK"));
  d.K("adresaTrvPobytu");
  d.Z("nerezident");
  d.P("nerezident", S("0"));
  d.Prazdne({"datumOd", "datumDo", "TIN"});
  d.K("nerezident");
  d.P("prepojeniePar2", S("0"));
  d.Z("adresaObvPobytu");
  d.Prazdne({"ulica", "cislo", "psc", "obec"});
  d.K("adresaObvPobytu");
  // The firm's telephone and e-mail go to the representative's group, the rest of
  // which stays empty: the return names no representative.
  d.Z("zastupca");
  d.Prazdne({"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "ulica", "cislo", "psc", "obec", "stat"});
  // The mobile number is used only when there is no telephone number.
  d.P("tel", u.sTelefon.isEmpty() ? u.sMobil : u.sTelefon);
  d.P("email", u.sEmail);
  d.K("zastupca");
  d.K("hlavicka");
}

// Writes four blocks without a child's name or number. Their thirteen month elements, m00 to m12,
// hold "0" and are not left empty.
void Deti(TDokument& d) {
  d.Z("r33");
  for (int i = 0; i < 4; ++i) {
    d.Z("dieta");
    d.Prazdne({"priezviskoMeno", "rodneCislo"});
    for (int m = 0; m <= 12; ++m)
      d.x.Prvok(Mesiac(m), S("0"));
    d.K("dieta");
  }
  d.K("r33");
}

// One block for a year of loss: the year is fixed by the caller and the amounts stay empty. bR03
// is false only for r50a, whose block has no r03.
void Strata(TDokument& d, const char* sRiadok, const char* sRok, bool bR03) {
  d.Z(sRiadok);
  d.P("rok", S(sRok));
  d.Z("udaje");
  d.P("r02");
  if (bR03)
    d.P("r03");
  d.P("r04");
  d.K("udaje");
  d.K(sRiadok);
}

void TeloPrvaCast(TDokument& d, const TREP_DPFOBUdaje& u) {
  d.P("r29", S("0"));
  d.P("r30");
  d.Z("r31");
  d.Prazdne({"priezviskoMeno", "rodneCislo"});
  d.K("r31");
  d.Z("r32");
  d.P("uplatnujemNCZDNaManzela", S("0"));
  d.Prazdne({"vlastnePrijmy", "pocetMesiacov"});
  d.K("r32");
  Deti(d);
  d.P("r33a", S("0"));
  d.P("uplatnujemPar33Ods8", S("0"));
  d.Z("r34");
  d.Prazdne({"priezviskoMeno", "rodneCislo"});
  for (int m = 0; m <= 12; ++m)
    d.x.Prvok(Mesiac(m), S("0"));
  d.P("druhaOsobaPodalaDPvSR", S("0"));
  d.P("dokladRocZuct", S("0"));
  d.P("dokladVyskaDane", S("0"));
  d.K("r34");
  d.P("r34a");
  d.Z("r35");
  d.P("uplatDanBonusZaplatUroky", S("0"));
  d.Prazdne({"zaplateneUroky", "pocetMesiacov", "datumZacatiaUroceniaUveru", "datumUzavretiaZmluvyOUvere"});
  d.K("r35");
  d.Prazdne({"r36", "r36a", "r37"});
  d.P("r38", Suma(u.nParagraf5));
  // §6 income and expenses stand in the rows of the self-employed's income.
  d.Z("tabulka1");
  for (int n = 1; n <= 13; ++n) {
    // Rows 2 and 10 both get the same pair of amounts; the other eleven are written with empty
    // columns.
    const bool b = n == 2 || n == 10;
    d.Stlpce(S("t1r") + QString::number(n), b ? Suma(u.nPrijmy6) : QString(), b ? Suma(u.nVydavky6) : QString());
  }
  d.K("tabulka1");
  // One flag answers both elements, so they cannot differ.
  const QString s15 = u.b15 ? S("1") : S("0");
  d.P("mikrodanovnikPar2w", s15);
  d.P("vydavkyPar6ods11_ods1a2", s15);
  for (const char* s : {"vydavkyPar6ods11_ods3", "vydavkyPar6ods11_ods4", "vydavkyPar6ods10_ods1a2", "vydavkyPar6ods10_ods4"})
    d.P(s, S("0"));
  // The two contributions are added before formatting; pr11 and pr13 near the end of the body show
  // them separately.
  d.P("vydavkyPoistPar6ods11_ods1a2", Suma(u.nSumaSP + u.nSumaZP));
  for (const char* s : {"uplatnujemPar17ods17_ods1a2", "uplatnujemPar17ods17_ods3a4",
                        "ukoncujemUplatnovaniePar17ods17_ods1a2", "ukoncujemUplatnovaniePar17ods17_ods3a4"})
    d.P(s, S("0"));
  d.Z("tabulka1a");
  for (int n = 1; n <= 6; ++n)
    d.Stlpce(S("t1r") + QString::number(n));
  d.K("tabulka1a");
  d.Z("tabulka1b");
  for (int n = 1; n <= 2; ++n)
    d.Stlpce(S("t1r") + QString::number(n));
  d.K("tabulka1b");
  // At most one of profit and loss has a text. Income 1000 and expenses 1200 give 200.00 in r42
  // and r46, and leave r41, r45, r55 and r57 empty. Equal amounts leave all six empty.
  const Currency nRozdiel6 = u.nPrijmy6 - u.nVydavky6;
  const QString sZisk6 = Kladny(nRozdiel6);
  const QString sStrata6 = nRozdiel6 < Currency() ? Suma(-nRozdiel6) : QString();
  d.P("r39", Suma(u.nPrijmy6));
  d.P("r40", Suma(u.nVydavky6));
  d.P("r41", sZisk6);
  d.P("r42", sStrata6);
  d.Prazdne({"r43", "r44"});
  d.P("r45", sZisk6);
  d.P("r46", sStrata6);
  Strata(d, "r47", "2020", true);
  Strata(d, "r48", "2021", true);
  Strata(d, "r49", "2022", true);
  Strata(d, "r50", "2023", true);
  Strata(d, "r50a", "2024", false);
  d.Prazdne({"r51", "r52", "r53"});
  d.P("r54", Suma(u.nUpStrata));
  d.P("r54a");
  d.P("r55", sZisk6);
  d.P("r56");
  d.P("r57", sZisk6);
  d.Rad("r", 58, 65);
}

void TeloDruhaCast(TDokument& d, const TREP_DPFOBUdaje& u) {
  d.Z("tabulka2");
  for (int n = 1; n <= 12; ++n) {
    // Only row 11 carries amounts; row 12 has the single column s1.
    const bool b = n == 11;
    d.Stlpce(S("t2r") + QString::number(n), b ? Suma(u.nPrijmy7) : QString(), b ? Suma(u.nVydavky7) : QString(), n != 12);
  }
  d.K("tabulka2");
  d.P("r66", Suma(u.nPrijmy7));
  d.P("r67", Suma(u.nVydavky7));
  // A loss is not shown: income 100 and expenses 150 leave this row empty, though r67 still says
  // 150.00.
  d.P("r68", Kladny(u.nPrijmy7 - u.nVydavky7));
  d.Z("tabulka3");
  for (int n = 1; n <= 19; ++n) {
    // Here row 19 carries the amounts and row 18 is the one without s2.
    const bool b = n == 19;
    d.Stlpce(S("t3r") + QString::number(n), b ? Suma(u.nPrijmy8) : QString(), b ? Suma(u.nVydavky8) : QString(), n != 18);
  }
  d.K("tabulka3");
  d.P("r69", Suma(u.nPrijmy8));
  d.P("r70", Suma(u.nVydavky8));
  d.P("r71", Kladny(u.nPrijmy8 - u.nVydavky8));
  d.P("r72", Suma(u.nZiskC));
  d.P("r73", Suma(u.nOdp));
  d.P("r74", Suma(u.nOdp2));
  d.P("r75");
  d.P("r77", Suma(u.nOdpSpolu));
  d.P("r78", S("0"));
  d.P("r79");
  d.P("r80", S("0"));
  d.P("r81", S("0"));
  d.Rad("r", 82, 89);
  d.P("r90", S("0"));
  d.P("r91", Suma(u.nOdpSpolu));
  d.P("r92", Suma(u.nZakDaO));
  d.P("r93");
  d.P("r94", Suma(u.nZakDaO));
  d.P("r95", Suma(u.nPrijmy6));
  d.P("r96", Suma(u.nDan));
  d.Rad("r", 97, 104);
  d.P("r105", Suma(u.nDan));
  d.P("r106", S("0"));
  d.Rad("r", 107, 114);
  d.P("r115", S("0"));
  // Formatted without Suma on purpose of the output: a zero tax stands here as 0.00, while r96 and
  // r105 leave the same zero empty.
  d.P("r116", CurrToStrDot(u.nDan, 2));
  d.P("r116a");
  d.P("r117", Suma(u.nUlv));
  // The tax after the bonus: a bonus above the tax leaves 0, never a negative tax.
  const QString sPoBonuse = CurrToStrDot(qMax(Currency(), u.nDan - u.nUlv), 2);
  // A zero is written out here too: tax 300 and bonus 400 give 0.00, tax 500 and bonus 400 give
  // 100.00. Row r124 repeats the text.
  d.P("r118", sPoBonuse);
  d.P("r119");
  d.P("r120", Suma(u.nUlv));
  d.Prazdne({"r121", "r122", "r123"});
  d.P("r124", sPoBonuse);
  d.Rad("r", 125, 128);
  d.P("r129", Suma(u.nPred));
  d.P("r130");
  d.P("r131", Suma(u.nZraz));
  d.P("r132");
  d.P("r133", Suma(u.nZal));
  d.P("r134");
  // One amount serves both rows and the flag picks the row: 50 with bPreplatok set leaves r135
  // empty and puts 50.00 in r136. The sign is not changed on the way.
  d.P("r135", u.bPreplatok ? QString() : Suma(u.nDoplati));
  d.P("r136", u.bPreplatok ? Suma(u.nDoplati) : QString());
  d.Rad("r", 137, 146);
  d.P("r146a");
  d.Prazdne({"r147", "r148"});
  d.P("r149", S("0"));
  d.P("r150");
}

// Both parents share this group, so the two blocks keep the same elements in the same order.
void Rodic(TDokument& d, const char* s) {
  d.Z(s);
  d.Prazdny("rodneCislo");
  d.Prazdny("priezvisko");
  d.Prazdny("meno");
  d.K(s);
}

void TeloTretiaCast(TDokument& d, const TREP_DPFOBUdaje& u) {
  // The day of the export dates both the declaration and the insurance annex below. An invalid
  // date would give an empty text.
  const QString sDnes = u.dDnes.toString(S("dd.MM.yyyy"));
  d.Z("r151");
  d.Prazdne({"ico", "splnam3per"});
  d.P("neuplatnujemPar50", S("1"));
  d.Z("obchodneMeno");
  // The name is listed twice because the group holds two elements called riadok.
  d.Prazdne({"riadok", "riadok"});
  d.K("obchodneMeno");
  d.P("suhlasSoZaslanim", S("0"));
  d.K("r151");
  d.Z("r152");
  d.K("r152");
  d.Z("r153");
  d.P("neuplatnujemPar50aa", S("1"));
  Rodic(d, "rodicA");
  Rodic(d, "rodicB");
  d.P("bolZverenyDoStarostlivosti", S("0"));
  d.K("r153");
  d.Z("osobitneZaznamy");
  d.P("uvadza", S("0"));
  // The block is repeated six times with empty elements, whatever u holds.
  for (int i = 0; i < 6; ++i) {
    d.Z("udajeOprijmoch");
    d.Prazdne({"kodStatu", "druhPrimuPar", "druhPrimuOds", "druhPrimuPis", "prijmy", "vydavky", "zTohoVydavky"});
    d.K("udajeOprijmoch");
  }
  d.P("rekreaciaPar19ods2", S("0"));
  d.Prazdny("rekreaciaSuma");
  d.P("zaznamy");
  d.K("osobitneZaznamy");
  d.P("r154", S("6"));
  d.P("datumVyhlasenia", sDnes);
  d.Z("danovyPreplatokBonus");
  for (const char* s : {"vyplatitDanovyBonus", "vyplatitDanovyBonusUroky", "vratitDanPreplatok"})
    d.P(s, S("0"));
  d.Z("sposobPlatby");
  for (const char* s : {"poukazka", "ucet", "ucetZahranicie"})
    d.P(s, S("0"));
  d.K("sposobPlatby");
  d.Z("bankovyUcet");
  d.P("IBAN");
  d.K("bankovyUcet");
  d.P("datum");
  d.K("danovyPreplatokBonus");
  d.Z("pril1bPar30eVydavkyInvesticie");
  for (int n = 1; n <= 10; ++n) {
    // Row names here have two digits, r01 to r10, unlike the table rows such as t1r1; r11 and r12
    // after the loop go on in the same series.
    const QString sRiadok = QString::asprintf("r%02d", n);
    d.x.Zaciatok(sRiadok);
    d.Prazdne({"s01Od", "s01Do", "s02", "s03", "s04"});
    d.x.Koniec(sRiadok);
  }
  d.Prazdne({"r11", "r12"});
  d.K("pril1bPar30eVydavkyInvesticie");
  d.Z("pril1cPar30caVydavkySport");
  for (int n = 1; n <= 5; ++n) {
    const QString sRiadok = QString::asprintf("r%02d", n);
    d.x.Zaciatok(sRiadok);
    // One column fewer than in the annex above: there is no s04.
    d.Prazdne({"s01Od", "s01Do", "s02", "s03"});
    d.x.Koniec(sRiadok);
  }
  d.Prazdne({"r06", "r07", "r08"});
  d.K("pril1cPar30caVydavkySport");
  d.Z("pril2PodielyNaZisku");
  // The series is split because pr4 to pr6 and pr22 to pr24 are rows with two columns, and pr8 and
  // pr26 hold fixed values. A single range over all of them would write the wrong elements.
  d.Rad("pr", 1, 3);
  for (int n = 4; n <= 6; ++n)
    d.Stlpce(S("pr") + QString::number(n));
  d.P("pr7");
  d.P("pr8", S("7"));
  d.Rad("pr", 9, 21);
  for (int n = 22; n <= 24; ++n)
    d.Stlpce(S("pr") + QString::number(n));
  d.P("pr25");
  d.P("pr26", S("35"));
  d.Rad("pr", 27, 28);
  d.K("pril2PodielyNaZisku");
  d.Z("pril3VynosyZDlhopisov");
  d.Rad("pr", 1, 3);
  d.P("pr4", S("16"));
  d.Rad("pr", 5, 14);
  d.K("pril3VynosyZDlhopisov");
  d.Z("socZdravPoistenie");
  // Only pr1 is a row with columns; the elements after it are plain.
  d.Stlpce(S("pr1"));
  d.Rad("pr", 2, 10);
  d.P("pr11", Suma(u.nSumaSP));
  d.P("pr12");
  // The health insurance sum goes to both pr13 and pr14.
  d.P("pr13", Suma(u.nSumaZP));
  d.P("pr14", Suma(u.nSumaZP));
  d.P("pr15");
  d.P("priPrimoch6ods1a2VediemPU", S("0"));
  d.P("datum", sDnes);
  d.K("socZdravPoistenie");
}

} // namespace

QStringList TREP_DPFOB2025Xml::Riadky(const TREP_DPFOBUdaje& u) {
  TDokument d;
  // The depth is set before the first element is written, since the lines are built as the calls
  // come.
  d.x.Hlbka(1);
  Hlavicka(d, u);
  d.Z("telo");
  TeloPrvaCast(d, u);
  TeloDruhaCast(d, u);
  TeloTretiaCast(d, u);
  d.K("telo");
  return d.x.Riadky();
}
