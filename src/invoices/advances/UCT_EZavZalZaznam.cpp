/*
 * Holds the rules of a received advance invoice on top of the received invoice: what a copy leaves
 * out, what the header and a line must contain, and how a line is saved. The line's VAT date is
 * shared state: a header reset clears dDatumDPH, the line check sets it, and the line save uses
 * it, working it out itself if it is still invalid. The state of the document is recalculated when
 * the header is saved and after a line is deleted.
 */
#include "invoices/advances/UCT_EZavZalZaznam.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

TSYS_ZaznamPopis TUCT_EZavZalZaznam::PopisTriedy() {
  // A copy starts anew its payment order, state, sums and payments.
  return DokonciHlavicku(HlavickaZavazku({}), {}, {QStringLiteral("d_prikazu")},
                         {QStringLiteral("d_prikazu"), QStringLiteral("stav"), QStringLiteral("fakt_suma"),
                          QStringLiteral("fakt_suma_cm"), QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"),
                          QStringLiteral("suma"), QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"),
                          QStringLiteral("neuhr_suma_cm"), QStringLiteral("opravny"), QStringLiteral("typ"),
                          QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm")});
}

TSYS_ZaznamPopis TUCT_EZavZalZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = DokonciRiadky(RiadkyZavazku({}));
  // These VAT and advance fields stay behind when a line is copied, because a line of an advance
  // invoice has neither.
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov", "odsek", "zaloha", "zaloha_refer", "zaloha_nazov",
                        "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  return p.Pole(QStringLiteral("mnozstvo")).Format(QStringLiteral(",0.00"));
}

TUCT_EZavZalZaznam::TUCT_EZavZalZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
  bStrazVymazu = false;
}

// ---- header

bool TUCT_EZavZalZaznam::FAfterReset() {
  // Without this the date settled for a previous invoice would still be valid, and a line saved
  // without its check would take it over.
  dDatumDPH = QDate();
  // "Z" is the header type that marks an advance invoice; the open items leave such headers out by
  // it.
  PredvolbyZavazku(QStringLiteral("Z"));
  return true;
}

bool TUCT_EZavZalZaznam::FKontrola() {
  // The checks stop at the first failure, and the refusal names the field concerned. Texts made of
  // blanks alone count as empty.
  if (Pole("PARTNER").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Obchodní partner je povinný údaj ! !"), QStringLiteral("partner_refer"));
  if (Pole("PARZNAK").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  const struct {
    const char *sPole, *sSprava;
  } aDatumy[] = {{"D_DODANIA", "Dátum dodania je povinný údaj !"},
                 {"D_VYHOTOVENIA", "Dátum vyhotovenia je povinný údaj !"},
                 {"D_EVIDENCIE", "Dátum evidencie je povinný údaj !"},
                 {"D_SPLATNOSTI", "Dátum splatnosti je povinný údaj !"}};
  // The first empty date in the order of the table is reported, its column turned to lower case
  // for the field name: D_DODANIA gives d_dodania.
  for (const auto& d : aDatumy)
    if (Pole(d.sPole).IsNull())
      return Odmietni(QString::fromUtf8(d.sSprava), QString::fromLatin1(d.sPole).toLower());
  if (Pole("NAZOV").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text do knihy je povinný údaj !"), QStringLiteral("nazov"));
  return KontrolaIBANBanky();
}

bool TUCT_EZavZalZaznam::FBeforeUpdate() { return PrepocetStavuUlozenia(); }

// ---- lines

bool TUCT_EZavZalZaznam::FBeforeResetPolozka() {
  return KontrolaPredRiadkom(QStringLiteral("Dátum vyhotovenia je povinný údaj !"),
                             QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !"));
}

bool TUCT_EZavZalZaznam::KontrolaSumyRiadku() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  // The amount tested is the one in the document's currency. Zero alone is refused, so a line of
  // -50 passes.
  const char* sSuma = Cudzia() ? "SUMA_R_CM" : "SUMA_R";
  if (PoleRiadku(sSuma).AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QString::fromLatin1(sSuma).toLower());
  return true;
}

bool TUCT_EZavZalZaznam::FKontrolaPolozka() {
  const bool bPlatny = KontrolaSumyRiadku();
  // The VAT date is settled with every check of the line, refused or not.
  dDatumDPH = UpresniDatumDPHFD(Pole("D_EVIDENCIE").AsDate(), Pole("D_DODANIA").AsDate());
  return bPlatny;
}

bool TUCT_EZavZalZaznam::FBeforeUpdatePolozka() {
  // A save of lines without their check (code) settles the date the check would.
  if (!dDatumDPH.isValid())
    dDatumDPH = UpresniDatumDPHFD(Pole("D_EVIDENCIE").AsDate(), Pole("D_DODANIA").AsDate());
  // A line without VAT code writes no VAT record; the save gives it its twin amount.
  TSumaDPHRiadku r;
  r.sZnamienko = strana.sZnamienko;
  // The exchange rate is taken for the same day as the VAT date, so both must be settled before
  // SaveSumaDPHObdobia.
  r.dDatumDPH = r.dDatumKurzu = dDatumDPH;
  if (!SaveSumaDPHObdobia(r))
    return false;
  // The unit price follows the amounts, so it comes after their save has succeeded; a failed save
  // leaves it as it was.
  JednotkovaCenaRiadku();
  return true;
}

bool TUCT_EZavZalZaznam::FAfterDeletePolozka() {
  // A deleted line changes the sums, and its failure to be recalculated is passed back as the
  // result of the deletion step.
  return PrepocetStavu();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EZavZalForm, TUCT_EZavZalZaznam);
// A received advance invoice is posted and reversed by its recording date, whatever
// the year posts the invoices by.
KOLMAR_REGISTER_POSTING_DATE(35, [](const QString&) { return QStringLiteral("D_EVIDENCIE"); });
