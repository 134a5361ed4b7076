#include "invoices/advances/UCT_EpohZalZaznam.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"

TSYS_ZaznamPopis TUCT_EpohZalZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = HlavickaFaktury({}, {});
  p.Odkaz(QStringLiteral("dic"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                             "subjekty.cislo_subjektu AND e.typ = 'V')"));
  // A copy starts anew its state, sums and payments.
  return DokonciHlavicku(std::move(p), {}, {QStringLiteral("d_upomienky"), QStringLiteral("d_penalizacie")},
                         {QStringLiteral("stav"), QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"),
                          QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),
                          QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"),
                          QStringLiteral("opravny"), QStringLiteral("typ"), QStringLiteral("uhrada_dph"),
                          QStringLiteral("uhrada_dph_cm")});
}

TSYS_ZaznamPopis TUCT_EpohZalZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = DokonciRiadky(RiadkyFaktury({}));
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov", "zaloha", "zaloha_refer", "zaloha_nazov",
                        "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  return p;
}

TUCT_EpohZalZaznam::TUCT_EpohZalZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

QString TUCT_EpohZalZaznam::NovyVariabilnySymbol(const QDate& dPripad) const {
  return dPripad.toString(QStringLiteral("yyyyMM")) + QLatin1Char('9') +
         Hlavicka.FieldByName(QStringLiteral("REFER")).AsString().mid(5, 3);
}

bool TUCT_EpohZalZaznam::FAfterReset() {
  PredvolbyDokladu(QStringLiteral("Z"));
  PredvolbyUhrady();
  return true;
}

bool TUCT_EpohZalZaznam::FKontrola() {
  return KontrolaHlavicky(QStringLiteral("Obchodní partner je povinný údaj ! !"));
}

bool TUCT_EpohZalZaznam::FBeforeUpdate() {
  if (!PrepocetStavuUlozenia() ||
      !ZaokruhliFakturu(nCislo_subjektu, Pole("KURZ").AsCurrency(), Pole("POCET_MENY").AsCurrency()))
    return false;
  UlozQRKod();
  return true;
}

bool TUCT_EpohZalZaznam::FKontrolaPolozka() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  return true;
}

bool TUCT_EpohZalZaznam::FBeforeUpdatePolozka() {
  // A line without VAT code writes no VAT record; the save gives it its twin amount.
  TSumaDPHRiadku r;
  r.sZnamienko = QStringLiteral("+");
  r.dDatumDPH = r.dDatumKurzu = Pole("D_DODANIA").AsDate();
  if (!SaveSumaDPHObdobia(r))
    return false;
  JednotkovaCenaRiadku();
  return true;
}

// None of the issued invoice's work at a line's deletion: an advance invoice's line
// draws no advance to give back.
bool TUCT_EpohZalZaznam::FBeforeDeletePolozkaInTrans() { return true; }

bool TUCT_EpohZalZaznam::FAfterDeletePolozka() {
  if (!PrepocetStavu())
    return false;
  UlozQRKod();
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EpohZalForm, TUCT_EpohZalZaznam);
// An advance invoice is posted and reversed by its issue date, whatever the year
// posts the invoices by.
KOLMAR_REGISTER_POSTING_DATE(34, [](const QString&) { return QStringLiteral("D_VYHOTOVENIA"); });
