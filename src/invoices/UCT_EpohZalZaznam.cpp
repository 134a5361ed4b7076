/*
 * Describes the header and line tables of an advance invoice and adds this document's own steps to
 * resetting, checking, saving and deleting. The overrides call TUCT_DokladUctZaznam first and stop
 * as soon as it returns false. Amounts flow from the lines up: a saved line gets its VAT record
 * and unit price, a header save recomputes the sums and then rounds, and a line deletion
 * recomputes the sums. The payment QR text is built last in both, because it has to follow the
 * final sums.
 */
#include "invoices/UCT_EpohZalZaznam.h"

#include "system/core/SYS_ComboBoxStyle.h"

namespace {

// What a copy of the advance invoice starts anew.
const char* const aNekopirovane[] = {"stav",       "fakt_suma",     "fakt_suma_cm", "zaloha_suma",
                                     "zaloha_suma_cm", "suma",      "suma_cm",      "neuhr_suma",
                                     "neuhr_suma_cm", "opravny",    "typ",          "uhrada_dph",
                                     "uhrada_dph_cm"};

} // namespace

TSYS_ZaznamPopis TUCT_EpohZalZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.pohladavky_hlavicka"));
  // The filter belongs to the lookup dic, named just before it: it offers only subjects with a row
  // of typ 'V' in ksz.evidencia_dic. The loops below refine columns listed here, so a new amount
  // or date has to be added both to this list and to its loop.
  p.Pole(QStringLiteral("refer")).Popis(QStringLiteral("Číslo dokladu"))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Text do knihy"))
      .Stlpce({QStringLiteral("spec_sym"), QStringLiteral("parznak"), QStringLiteral("d_dodania"),
               QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"), QStringLiteral("d_splatnosti"),
               QStringLiteral("d_upomienky"), QStringLiteral("d_penalizacie"), QStringLiteral("stav"),
               QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"), QStringLiteral("zaloha_suma"),
               QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"), QStringLiteral("suma_cm"),
               QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"), QStringLiteral("datum_kurzu"),
               QStringLiteral("kurz"), QStringLiteral("pocet_meny"), QStringLiteral("text_pred_memo"),
               QStringLiteral("text_za_memo"), QStringLiteral("p_ico"), QStringLiteral("p_dic"),
               QStringLiteral("p_nazov"), QStringLiteral("p_nazov2"), QStringLiteral("p_adresa"),
               QStringLiteral("p_obec"), QStringLiteral("p_psc"), QStringLiteral("penal"), QStringLiteral("dopln"),
               QStringLiteral("opravny"), QStringLiteral("typ"), QStringLiteral("uhrada_dph"),
               QStringLiteral("uhrada_dph_cm"), QStringLiteral("p_icdph"), QStringLiteral("externe_id"),
               QStringLiteral("qr_kod")})
      .Odkaz(QStringLiteral("ucet_banky")).Odkaz(QStringLiteral("ucet_banky2")).Odkaz(QStringLiteral("ucet_banky3"))
      .Odkaz(QStringLiteral("partner")).Odkaz(QStringLiteral("konst_sym")).Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("sposob_uhr")).Odkaz(QStringLiteral("text_pred")).Odkaz(QStringLiteral("text_za"))
      .Odkaz(QStringLiteral("skupina_faktury"))
      .Odkaz(QStringLiteral("dic"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                             "subjekty.cislo_subjektu AND e.typ = 'V')"));
  for (const char* s : {"fakt_suma", "fakt_suma_cm", "zaloha_suma", "zaloha_suma_cm", "suma", "suma_cm", "neuhr_suma",
                        "neuhr_suma_cm", "uhrada_dph", "uhrada_dph_cm"})
    p.Pole(QString::fromLatin1(s)).Suma();
  for (const char* s : {"d_dodania", "d_vyhotovenia", "d_evidencie", "d_splatnosti", "d_upomienky", "d_penalizacie",
                        "datum_kurzu"})
    p.Pole(QString::fromLatin1(s)).Format(QStringLiteral("dd.mm.yyyy"));
  // The ten amounts marked above are all in this list, together with stav, opravny and typ. A new
  // amount that belongs to one document alone must be added to aNekopirovane as well, or a copy
  // would start with the sum of its source.
  for (const char* s : aNekopirovane)
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  return p.Pole(QStringLiteral("kurz")).Format(QStringLiteral(",0.0000"))
      .Pole(QStringLiteral("stav")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu));
}

// dph and dph_cm are expressions, not columns of the line table: they are read from the line's VAT
// record, so a change of VAT has to go through that record and not through the line.
TSYS_ZaznamPopis TUCT_EpohZalZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.pohladavky_polozka"));
  p.Stlpce({QStringLiteral("text_r"), QStringLiteral("mj"), QStringLiteral("mnozstvo"), QStringLiteral("jedn_cena"),
            QStringLiteral("jedn_cena_cm"), QStringLiteral("suma_r"), QStringLiteral("suma_r_cm"),
            QStringLiteral("zal_suma"), QStringLiteral("zal_rozdiel")})
      .Odkaz(QStringLiteral("sadzba")).Odkaz(QStringLiteral("kontacia")).Odkaz(QStringLiteral("zaloha"))
      .Odkaz(QStringLiteral("ucet")).Odkaz(QStringLiteral("utvar")).Odkaz(QStringLiteral("okruh"))
      .Vyraz(QStringLiteral("dph"), DPHRiadku(QStringLiteral("dph")))
      .Vyraz(QStringLiteral("dph_cm"), DPHRiadku(QStringLiteral("dph_cm")));
  // The _refer and _nazov fields are left out together with their lookup; otherwise a copied line
  // would show the text of a VAT code or advance it does not hold. Its text, quantity, prices and
  // amounts are not marked here.
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov", "zaloha", "zaloha_refer", "zaloha_nazov",
                        "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  for (const char* s : {"suma_r", "suma_r_cm", "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Suma();
  for (const char* s : {"mnozstvo", "jedn_cena", "jedn_cena_cm"})
    p.Pole(QString::fromLatin1(s)).Format(QStringLiteral(",0.0000"));
  return p.Pole(QStringLiteral("text_r")).Popis(QStringLiteral("Text riadku"));
}

TUCT_EpohZalZaznam::TUCT_EpohZalZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// Joins year and month, the digit 9 and three characters of REFER from its sixth on. For 7 March
// 2024 and REFER "12345678" that is 202403, 9 and 678, so "2024039678". A REFER shorter than eight
// characters gives a shorter symbol, and one of five or fewer adds nothing after the 9.
QString TUCT_EpohZalZaznam::NovyVariabilnySymbol(const QDate& dPripad) const {
  return dPripad.toString(QStringLiteral("yyyyMM")) + QLatin1Char('9') +
         Hlavicka.FieldByName(QStringLiteral("REFER")).AsString().mid(5, 3);
}

bool TUCT_EpohZalZaznam::FAfterReset() {
  if (!TUCT_DokladUctZaznam::FAfterReset())
    return false;
  // typ "Z" tells advance invoices from issued ones, which are kept in the same header table with
  // typ "F".
  PredvolbyDokladu(QStringLiteral("Z"));
  return true;
}

bool TUCT_EpohZalZaznam::FKontrola() {
  return TUCT_DokladUctZaznam::FKontrola() && KontrolaHlavicky(QStringLiteral("Obchodní partner je povinný údaj ! !"));
}

bool TUCT_EpohZalZaznam::FBeforeUpdate() {
  // The order matters: the sums are brought in line with the stored lines before the rounding
  // works on them, at the header's rate and currency units. The first step that fails ends the
  // save, and the later ones do not run.
  if (!TUCT_DokladUctZaznam::FBeforeUpdate() || !PrepocetStavu() ||
      !ZaokruhliFakturu(nCislo_subjektu, Pole("KURZ").AsCurrency(), Pole("POCET_MENY").AsCurrency()))
    return false;
  UlozQRKod();
  return true;
}

bool TUCT_EpohZalZaznam::FAfterResetPolozka() {
  if (!TUCT_DokladUctZaznam::FAfterResetPolozka())
    return false;
  // A saved document's header is edited by its new line (its sums change with it).
  if (!Hlavicka.Editing())
    Hlavicka.Edit();
  // The line starts with the header's book text. When that is empty the user has to type one, as
  // FKontrolaPolozka refuses a line without text.
  PoleRiadku("TEXT_R").SetAsString(Pole("NAZOV").AsString());
  return true;
}

bool TUCT_EpohZalZaznam::FKontrolaPolozka() {
  if (!TUCT_DokladUctZaznam::FKontrolaPolozka())
    return false;
  // A text of spaces alone counts as empty. The field name goes along with the message, to say
  // which field was refused.
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  return true;
}

bool TUCT_EpohZalZaznam::FBeforeUpdatePolozka() {
  if (!TUCT_DokladUctZaznam::FBeforeUpdatePolozka())
    return false;
  // A line without VAT code writes no VAT record; the save gives it its twin amount.
  TSumaDPHRiadku r;
  // The delivery date serves both as the VAT date and as the date of the rate for the line's VAT
  // record.
  r.sZnamienko = QStringLiteral("+");
  r.dDatumDPH = r.dDatumKurzu = Pole("D_DODANIA").AsDate();
  if (!SaveSumaDPHObdobia(r))
    return false;
  // Has to follow SaveSumaDPHObdobia: the unit price in the other currency is worked out from the
  // amount which that call fills in.
  JednotkovaCenaRiadku();
  return true;
}

// The body only hands the call on, yet it has an effect: the qualified name passes over any
// override in a class between this one and TUCT_DokladUctZaznam. Without this method such an
// override would run.
bool TUCT_EpohZalZaznam::FBeforeDeletePolozkaInTrans() { return TUCT_DokladUctZaznam::FBeforeDeletePolozkaInTrans(); }

bool TUCT_EpohZalZaznam::FAfterDeletePolozka() {
  // The sums are read from the stored lines, so they can be recomputed only once the line is gone.
  if (!TUCT_DokladUctZaznam::FAfterDeletePolozka() || !PrepocetStavu())
    return false;
  UlozQRKod();
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EpohZalForm, TUCT_EpohZalZaznam);
