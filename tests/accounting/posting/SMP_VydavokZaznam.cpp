/*
 * Defines the sample expense by two descriptions, header and lines, from which its record, form,
 * overview and posting rule all work. The record adds the checks a description does not state: the
 * year, a positive total and no editing once posted. The rule then turns each line into one
 * journal record.
 */
#include "accounting/posting/SMP_VydavokZaznam.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/text/SYS_ComboBoxStyle.h"

// Each line from the header's account to the line's, on the document's date.
static QList<TUctRiadok> UctujVydavok(TSYS_DataSet& h, TSYS_DataSet& p) {
  QList<TUctRiadok> aRiadky;
  // Lines of 60 and -10 give two records, both with the line's account in md and the header's in
  // dal. The refund keeps its minus sign and does not swap sides, so the records add up to the
  // header's 50. No lines give an empty list.
  for (p.First(); !p.Eof(); p.Next())
    aRiadky << TUctRiadok{.nDoklad = h.FieldByName("cislo_subjektu").AsInteger(),
                          .nRiadok = p.FieldByName("riadok").AsInteger(),
                          .md = {.nUcet = p.FieldByName("ucet").AsInteger()},
                          .dal = {.nUcet = h.FieldByName("ucet").AsInteger()},
                          .nSuma = p.FieldByName("suma").AsCurrency(),
                          .dDatum = QDateTime(h.FieldByName("datum").AsDate(), QTime(0, 0))};
  return aRiadky;
}

TSYS_ZaznamPopis TSMP_VydavokZaznam::PopisTriedy() {
  // New documents start in state Z on today's date. The total is declared as the sum of the line
  // column suma, so that column's name must match the one in PopisRiadkov.
  return TSYS_ZaznamPopis::Hlavicka("ksz.smp_vydavok")
      .Pole("refer").Popis("Doklad").Povinny("Číslo dokladu je povinný údaj !", true)
      .Pole("nazov").Popis("Text").Povinny("Text dokladu je povinný údaj !", true)
      .Stlpec("datum").Popis("Dátum").Povinny("Dátum je povinný údaj !").PredvolenyDnes()
      .Stlpec("stav").Popis("Stav").Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).Predvolena("Z")
      .Odkaz("ucet").Povinny("Účet úhrady je povinný údaj !").Pole("ucet_refer").Popis("Účet úhrady")
      .Stlpec("suma").Popis("Suma").Suma().SucetRiadkov("suma")
      .Zoznam("refer", {}, 90).Zoznam("nazov", {}, 220).Zoznam("datum", {}, 80).Zoznam("stav", {}, 90)
      .Zoznam("ucet_refer", {}, 90).Zoznam("suma").Zoznam("cislo_subjektu").Skryty();
}

TSYS_ZaznamPopis TSMP_VydavokZaznam::PopisRiadkov() {
  return TSYS_ZaznamPopis::Riadky("ksz.smp_vydavok_polozka")
      .Stlpec("text").Popis("Text")
      .Odkaz("ucet").Povinny("Účet výdavku je povinný údaj !").Pole("ucet_refer").Popis("Účet výdavku")
      .Stlpec("suma").Popis("Suma riadku").Suma()
      .Zoznam("riadok", "R.", 40).Zoznam("text", {}, 220).Zoznam("ucet_refer", {}, 90).Zoznam("suma");
}

TSMP_VydavokZaznam::TSMP_VydavokZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
  sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať !");
}

bool TSMP_VydavokZaznam::FCanEdit(bool bPolozka) {
  // The base class's refusal comes first; state R then closes the header and the lines alike.
  return TSYS_DokladZaznam::FCanEdit(bPolozka) && Pole("stav").AsString() != QLatin1String("R");
}

bool TSMP_VydavokZaznam::FKontrola() {
  // Odmietni is reached only when the date fails, and its result becomes the answer; it names the
  // field concerned.
  return !JeMimoRoka(Pole("datum").AsDate()) || Odmietni("Dátum je mimo účtovného roka !", "datum");
}

bool TSMP_VydavokZaznam::FBeforeUpdate() {
  // Zero is refused too: lines of 60 and -60 do not make a document.
  return Pole("suma").AsCurrency() > Currency(0) || Odmietni("Suma dokladu musí byť kladná !", "suma");
}

KOLMAR_REGISTER_ZAZNAM(TSMP_VydavokForm, TSMP_VydavokZaznam);
// The rule gets the same descriptions as the record, so columns it reads must not be dropped from
// them.
KOLMAR_REGISTER_POSTING_RULE(9400, &TSMP_VydavokZaznam::PopisTriedy, &TSMP_VydavokZaznam::PopisRiadkov, &UctujVydavok);
