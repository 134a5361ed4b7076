/*
 * Describes the VAT control statement as a record: the fields of header and lines, their defaults
 * and choices, and the checks on both. A single table of sections feeds the section lists, the
 * line-type choices and FKontrolaPolozka. A section's page edits references under alias names,
 * which Aliasy adds to the line description for reading and FKontrolaPolozka copies back to the
 * stored columns. The alias names in the table and those built by Aliasy therefore have to agree.
 */
#include "vat/UCT_KVDPHZaznam.h"

#include "system/core/runtime/SYS_Global.h"

#include <QDateTime>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The texts are literals, so plain pointers stay valid. An empty aAliasy means the section has no
// references to copy back.
struct TSekcia {
  const char* sTyp;
  const char* sPopis;
  // The aliases the section's page edits, each with the stored column it stands for.
  QList<std::pair<const char*, const char*>> aAliasy;
};

const QList<TSekcia>& Tabulka() {
  // Built once, at first use; its order is also the order of Sekcie and of the choices in
  // TypyRiadku. A reference added to a section belongs both here and in the Aliasy calls of
  // PopisRiadkov, because FKontrolaPolozka looks up each alias of the section by name.
  static const QList<TSekcia> a = {
      {"A1",
       "Údaje z vyhotovenej faktúry o dodaní tovarov a služieb, ktorú bol platiteľ dane povinný vyhotoviť podľa "
       "§ 71 až 75 zákona, pri ktorých je osobou povinnou platiť daň (okrem zjednodušenej faktúry a faktúry o dodaní "
       "plnení oslobodených od dane)",
       {{"prv_doklad_a1", "prv_doklad"}}},
      {"A2",
       "Údaje z vyhotovenej faktúry o dodaní tovarov, ktorú bol platiteľ dane povinný vyhotoviť podľa § 71 až 75 "
       "zákona, pri ktorých je osobou povinnou platiť daň príjemca plnenia podľa § 69 ods. 12 písm. f) až i) zákona",
       {{"prv_doklad_a2", "prv_doklad"}, {"kod_druh_a2", "kod_druh"}, {"kod_clo_a2", "kod_clo"}}},
      {"B1",
       "Údaje z prijatej faktúry, pri ktorej je osobou povinnou platiť daň príjemca plnenia podľa § 69 ods. 2, 3, 6, 7 "
       "a 9 až 12 zákona (okrem faktúry o dodaní plnení oslobodených od dane)",
       {{"prv_doklad_b1", "prv_doklad"}}},
      {"B2",
       "Údaje z prijatej faktúry, z ktorej príjemca plnenia uplatňuje odpočítanie dane a ktorú vyhotovil platiteľ "
       "dane, ktorý je osobou povinnou platiť daň podľa § 69 ods. 1 zákona",
       {{"prv_doklad_b2", "prv_doklad"}}},
      {"B3",
       "Údaje zo všetkých prijatých zjednodušených faktúr podľa § 74 ods. 3 písm. a) až c) zákona, z ktorých príjemca "
       "plnenia uplatňuje odpočítanie dane",
       {}},
      {"C1", "Údaje z vyhotovenej opravnej faktúry",
       {{"prv_doklad_c1", "prv_doklad"}, {"opr_doklad_c1", "opr_doklad"}, {"kod_druh_c1", "kod_druh"},
        {"kod_clo_c1", "kod_clo"}}},
      {"C2", "Údaje z prijatej opravnej faktúry", {{"prv_doklad_c2", "prv_doklad"}, {"opr_doklad_c2", "opr_doklad"}}},
      {"D1", "Údaje o obratoch evidovaných všetkými elektronickými registračnými pokladnicami", {}},
      {"D2", "Údaje o dodaní tovarov a služieb, ktoré sa neevidujú elektronickou registračnou pokladnicou", {}},
  };
  return a;
}

// Blanks around the type and small letters are tolerated, so " b1" finds B1. The result points
// into the static table and needs no release; callers have to expect null for an empty or unknown
// type.
const TSekcia* Sekcia(const QString& sTyp) {
  const QString s = sTyp.trimmed().toUpper();
  for (const TSekcia& t : Tabulka())
    if (s == QLatin1String(t.sTyp))
      return &t;
  return nullptr;
}

// The aliases of the stored reference sStlpec, read from the register row the
// description joins for it (named after the column).
TSYS_ZaznamPopis& Aliasy(TSYS_ZaznamPopis& popis, const char* sStlpec, std::initializer_list<const char*> aSekcie) {
  for (const char* sSekcia : aSekcie) {
    // For "kod_clo" and "a2" this gives kod_clo_a2 from the stored column, kod_clo_a2_refer from
    // kod_clo.refer and kod_clo_a2_nazov from kod_clo.nazov. The aliases of one column all read
    // the same stored value, whatever the line's section.
    const QString sAlias = S(sStlpec) + QLatin1Char('_') + S(sSekcia);
    popis.Vyraz(sAlias, QStringLiteral("ksz.kv_dph_polozka.") + S(sStlpec))
        .Vyraz(sAlias + QStringLiteral("_refer"), S(sStlpec) + QStringLiteral(".refer"))
        .Vyraz(sAlias + QStringLiteral("_nazov"), S(sStlpec) + QStringLiteral(".nazov"));
  }
  return popis;
}

} // namespace

const QStringList& TUCT_KVDPHZaznam::Sekcie() {
  static const QStringList a = [] {
    QStringList l;
    for (const TSekcia& t : Tabulka())
      l << S(t.sTyp);
    return l;
  }();
  return a;
}

QString TUCT_KVDPHZaznam::PopisSekcie(const QString& sTyp) {
  const TSekcia* p = Sekcia(sTyp);
  return p ? S(p->sPopis) : QString();
}

const TSYS_ComboColumn& TUCT_KVDPHZaznam::TypyRiadku() {
  static const TSYS_ComboColumn c = [] {
    TSYS_ComboColumn k;
    // The stored value stays "A1" while the user sees "A.1.": one dot goes in after the letter,
    // another at the end.
    for (const TSekcia& t : Tabulka())
      k.aItems.append({S(t.sTyp), S(t.sTyp).insert(1, QLatin1Char('.')) + QLatin1Char('.')});
    return k;
  }();
  return c;
}

const TSYS_ComboColumn& TUCT_KVDPHZaznam::KodyOpravy() {
  // These stored values are the two the XML export accepts as KOpr on a supplementary statement; a
  // third one added here would be refused there.
  static const TSYS_ComboColumn c{{{QStringLiteral("1"), S("Zrušený riadok")}, {QStringLiteral("2"), S("Nový riadok")}}};
  return c;
}

const TSYS_ComboColumn& TUCT_KVDPHZaznam::SubtypyB3() {
  // The XML export turns the stored "1" into element B31 and "2" into B32, so the values must
  // stay; the shown texts do not matter to it.
  static const TSYS_ComboColumn c{{{QStringLiteral("1"), QStringLiteral("B3-1")}, {QStringLiteral("2"), QStringLiteral("B3-2")}}};
  return c;
}

TSYS_ZaznamPopis TUCT_KVDPHZaznam::PopisTriedy() {
  // Month and quarter are separate columns, of which FKontrola wants exactly one above 0. The
  // export chooses the schema version by obdobie_rok and mesiac_od, so mesiac_od has to fit the
  // period. Both dates are kept out of copies.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.kv_dph_hlavicka"))
      .Pole(QStringLiteral("refer")).Popis(S("Číslo výkazu"))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Popis"))
      .Stlpec(QStringLiteral("druh_vykazu")).Popis(S("Druh výkazu")).Predvolena(QStringLiteral("R"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DruhVykazuKVDPH))
      .Stlpec(QStringLiteral("obdobie_mesiac")).Popis(QStringLiteral("Mesiac"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac))
      .Stlpec(QStringLiteral("obdobie_stvrtrok")).Popis(S("Štvrťrok"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Stvrtrok))
      .Stlpec(QStringLiteral("obdobie_rok")).Popis(QStringLiteral("Rok"))
      .Stlpec(QStringLiteral("mesiac_od")).Popis(QStringLiteral("Mesiac od"))
      .Stlpec(QStringLiteral("mesiac_do")).Popis(QStringLiteral("Mesiac do"))
      .Stlpec(QStringLiteral("datum_vytvorenia")).Popis(S("Dátum vytv. výkazu")).Format(QStringLiteral("dd.mm.yyyy"))
      .PredvolenyDnes()
      .Nekopirovat()
      .Stlpec(QStringLiteral("datum_zmeny")).Popis(S("Dátum posl. zmeny")).Format(QStringLiteral("dd.mm.yyyy"))
      .Nekopirovat()
      .Odkaz(QStringLiteral("podklady_dph")).Pole(QStringLiteral("podklady_dph_refer")).Popis(QStringLiteral("DPH"));
}

TSYS_ZaznamPopis TUCT_KVDPHZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.kv_dph_polozka"));
  // prv_doklad, opr_doklad, kod_clo and kod_druh are links; the aliases added at the end read the
  // rows joined under exactly these names.
  p.Stlpec(QStringLiteral("typ_riadku")).Popis(QStringLiteral("Typ riadku")).Volby(TypyRiadku())
      .Stlpec(QStringLiteral("subtyp_riadku")).Popis(QStringLiteral("Sub")).Volby(SubtypyB3())
      .Odkaz(QStringLiteral("prv_doklad")).Pole(QStringLiteral("prv_doklad_refer")).Popis(QStringLiteral("Prv. doklad"))
      .Odkaz(QStringLiteral("opr_doklad")).Pole(QStringLiteral("opr_doklad_refer")).Popis(QStringLiteral("Opr. doklad"))
      .Stlpec(QStringLiteral("icdph")).Popis(S("IČ DPH"))
      .Stlpec(QStringLiteral("cislo_faktury")).Popis(S("Číslo faktúry"))
      .Stlpec(QStringLiteral("cislo_opr_faktury")).Popis(S("Číslo opravnej faktúry"))
      .Stlpec(QStringLiteral("datum")).Popis(S("Dátum")).Format(QStringLiteral("dd.mm.yyyy"))
      .Stlpec(QStringLiteral("zaklad")).Popis(S("Základ")).Suma()
      .Stlpec(QStringLiteral("zaklad_znizena")).Popis(S("Základ (znízený)")).Suma()
      .Stlpec(QStringLiteral("rozdiel_zaklad")).Popis(S("Rozdiel základu")).Suma()
      .Stlpec(QStringLiteral("dan")).Popis(S("Daň")).Suma()
      .Stlpec(QStringLiteral("dan_znizena")).Popis(S("Daň (znížený)")).Suma()
      .Stlpec(QStringLiteral("rozdiel_dan")).Popis(S("Rozdiel daní")).Suma()
      .Stlpec(QStringLiteral("odp_dan")).Popis(S("Odpočítaná daň")).Suma()
      .Stlpec(QStringLiteral("rozdiel_odp_dan")).Popis(S("Rozdiel odp. daň")).Suma()
      .Stlpec(QStringLiteral("celkom")).Popis(S("Obraty celkom")).Suma()
      .Stlpec(QStringLiteral("sadzba")).Popis(QStringLiteral("Sadzba")).Format(QStringLiteral("0"))
      .Stlpec(QStringLiteral("kod_opravy")).Popis(S("Kód opravy")).Volby(KodyOpravy())
      .Odkaz(QStringLiteral("kod_clo")).Pole(QStringLiteral("kod_clo_refer")).Popis(S("Kód colný sadzobník"))
      .Odkaz(QStringLiteral("kod_druh")).Pole(QStringLiteral("kod_druh_refer")).Popis(S("Kód druh tovaru"))
      .Stlpec(QStringLiteral("mnozstvo")).Popis(S("Množstvo")).Suma()
      .Stlpec(QStringLiteral("mnozstvo_rozdiel")).Popis(S("Rozdiel množstva")).Suma()
      .Stlpec(QStringLiteral("mj")).Popis(QStringLiteral("MJ"))
      .Stlpec(QStringLiteral("nevymahatelna_pohladavka")).Popis(S("Nevym. poh."));
  // The suffixes follow the table of sections: the goods codes exist for A2 and C1, the two
  // sections whose goods data the export writes, and the corrected document for C1 and C2.
  Aliasy(p, "prv_doklad", {"a1", "a2", "b1", "b2", "c1", "c2"});
  Aliasy(p, "opr_doklad", {"c1", "c2"});
  Aliasy(p, "kod_clo", {"a2", "c1"});
  Aliasy(p, "kod_druh", {"a2", "c1"});
  return p;
}

TUCT_KVDPHZaznam::TUCT_KVDPHZaznam() {
  nCislo_triedy = nTrieda;
  // The export creates this record by its class number and reads header fields by name, so
  // renaming a column in PopisTriedy affects it too.
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// The checks form one chain that ends at the first unmet rule, so the user gets one message and
// one field. Month 7 with quarter 0 passes; 0 with 0 and 7 with 3 are refused. For a visual record
// in a mode other than "I", datum_zmeny then gets the current date at midnight.
bool TUCT_KVDPHZaznam::FKontrola() {
  // An empty number counts as 0.
  const auto n = [this](const char* s) { return Pole(s).IsNull() ? 0 : Pole(s).AsInteger(); };
  bool bOk = true;
  if (Pole("druh_vykazu").AsString().trimmed().isEmpty())
    bOk = Odmietni(S("Druh výkazu je povinný údaj !"), QStringLiteral("druh_vykazu"));
  else if (n("obdobie_mesiac") <= 0 && n("obdobie_stvrtrok") <= 0)
    bOk = Odmietni(S("Obdobie výkazu je povinný údaj !"), QStringLiteral("obdobie_mesiac"));
  else if (n("obdobie_mesiac") > 0 && n("obdobie_stvrtrok") > 0)
    bOk = Odmietni(S("Ako obdobie výkazu treba vyplniť mesiac alebo štvrťrok !"), QStringLiteral("obdobie_mesiac"));
  else if (n("obdobie_rok") <= 0)
    bOk = Odmietni(S("Rok výkazu je povinný údaj !"), QStringLiteral("obdobie_rok"));
  // The computation's saves are no change by a user.
  if (bVizualny && sMode != QLatin1String("I"))
    Pole("datum_zmeny").SetAsDateTime(QDateTime(SYS_Global->GetCurDate(), QTime(0, 0)));
  return bOk;
}

bool TUCT_KVDPHZaznam::FAfterResetPolozka() {
  // The export takes "A" as set and everything else, NULL included, as not set, so a reset line
  // starts as not set.
  Polozka.FieldByName(QStringLiteral("nevymahatelna_pohladavka")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TUCT_KVDPHZaznam::FKontrolaPolozka() {
  const TSekcia* p = Sekcia(Polozka.FieldByName(QStringLiteral("typ_riadku")).AsString());
  // A line of no known section is accepted unchanged; the XML export leaves such a line out.
  if (!p)
    return true;
  for (const auto& [sAlias, sStlpec] : p->aAliasy) {
    const TSYS_Field& alias = Polozka.FieldByName(S(sAlias));
    // On a C1 line with prv_doklad_c1 = 512 and an empty opr_doklad_c1, prv_doklad gets 512 and
    // opr_doklad gets 0, so emptying an alias clears the reference. Columns the section does not
    // list are not touched: a B1 line writes prv_doklad alone.
    Polozka.FieldByName(S(sStlpec)).SetAsInteger(alias.IsNull() ? 0 : alias.AsInteger());
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_KVDPHForm, TUCT_KVDPHZaznam);
