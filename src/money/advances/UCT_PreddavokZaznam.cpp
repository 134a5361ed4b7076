/*
 * Builds, checks, saves and deletes a one-line tax document raised on an advance, with the class
 * number choosing the received or the provided side throughout. Values pass from the advance to
 * the header in NacitajZalohu, from the header to the line in FAfterResetPolozka, and base and VAT
 * come back to the header through PrepocetSumy. The steps share dDatumDPH: while it is invalid the
 * VAT date is still to be determined, and once UrciDatumDPH has filled it the check and the save
 * of the line work with the same date. A hook refuses its step by returning false.
 */
#include "money/advances/UCT_PreddavokZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/documents/UCT_ZalohyZaznam.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

// A Filter call belongs to the link named just before it. The identification filter is added after
// the chain has ended, so "dic" has to stay the last Odkaz; a link appended behind it would
// receive that filter instead. Filter's second argument binds fixed values, the third names fields
// whose current values are bound, which is how the provided side follows the partner chosen in the
// header.
TSYS_ZaznamPopis TUCT_PreddavokZaznam::PopisTriedy(int nTrieda) {
  const bool bPrijata = nTrieda == nTriedaPrijatej;
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.preddavky_hlavicka"));
  popis.Stlpce({QStringLiteral("typ"), QStringLiteral("stav"), QStringLiteral("p_icdph"), QStringLiteral("parznak"),
                QStringLiteral("spec_sym"), QStringLiteral("text_pred_memo"), QStringLiteral("text_za_memo"),
                QStringLiteral("datum_kurzu"), QStringLiteral("kurz"), QStringLiteral("pocet_meny"),
                QStringLiteral("d_dodania"), QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"),
                QStringLiteral("zaklad"), QStringLiteral("dph"), QStringLiteral("zaklad_cm"), QStringLiteral("dph_cm"),
                QStringLiteral("suma"), QStringLiteral("suma_cm"), QStringLiteral("por_cislo_faktury"),
                QStringLiteral("kod_kv"), QStringLiteral("datum_kv"), QStringLiteral("dodatocne_kv"),
                QStringLiteral("por_cislo_pov_faktury"), QStringLiteral("externe_id")})
      // Only an advance of the document's kind that is undrawn and has no tax document yet.
      .Odkaz(QStringLiteral("zaloha"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.zalohy z WHERE z.cislo_subjektu = "
                             "subjekty.cislo_subjektu AND z.typ = :typ_zalohy AND coalesce(z.suma_cerp, 0) = 0 "
                             "AND coalesce(z.dan_doklad, 0) = 0)"),
              {{QStringLiteral("typ_zalohy"), TypTriedy(nTrieda)}})
      .Odkaz(QStringLiteral("partner"))
      .Odkaz(QStringLiteral("konst_sym"))
      .Odkaz(QStringLiteral("sposob_uhr"))
      .Odkaz(QStringLiteral("text_pred"))
      .Odkaz(QStringLiteral("text_za"))
      .Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("zal_faktura"))
      .Odkaz(QStringLiteral("povodna_faktura"))
      .Odkaz(QStringLiteral("dic"));
  // A received advance's document is reported under one of the firm's own VAT
  // identifications, a provided advance's under one of the partner's.
  if (bPrijata)
    popis.Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                                "subjekty.cislo_subjektu AND e.typ = 'V')"));
  else
    popis.Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                                "subjekty.cislo_subjektu AND e.typ = 'P' AND e.partner = :partner)"),
                 {}, {QStringLiteral("partner")});
  for (const char* s : {"zaklad", "dph", "zaklad_cm", "dph_cm", "suma", "suma_cm"})
    popis.Pole(QString::fromLatin1(s)).Suma();
  for (const char* s : {"d_dodania", "d_vyhotovenia", "d_evidencie", "datum_kv"})
    popis.Pole(QString::fromLatin1(s)).Format(QStringLiteral("dd.mm.yyyy"));
  // d_dodania and datum_kv get no default here because NacitajZalohu takes both from the advance's
  // d_vystav. The default of datum_kurzu lasts only until an advance is loaded, which brings its
  // own rate date.
  for (const char* s : {"datum_kurzu", "d_vyhotovenia", "d_evidencie"})
    popis.Pole(QString::fromLatin1(s)).PredvolenyDnes();
  return popis.Pole(QStringLiteral("kurz"))
      .Format(QStringLiteral(",0.0000"))
      .Pole(QStringLiteral("stav"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Pole(QStringLiteral("dodatocne_kv"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

// The codes offered are those of the document's side valid on the supply date.
TSYS_ZaznamPopis TUCT_PreddavokZaznam::PopisRiadkov(int nTrieda) {
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.preddavky_polozka"));
  // d_dodania is a column of the header, not of this line. The pick of the VAT code therefore
  // depends on the header's supply date, and the codes offered change when that date does.
  popis.Stlpce({QStringLiteral("text_r"), QStringLiteral("merna_jednotka"), QStringLiteral("mnozstvo"),
                QStringLiteral("jedn_cena"), QStringLiteral("jedn_cena_cm"), QStringLiteral("suma_r"),
                QStringLiteral("suma_r_cm"), QStringLiteral("dph"), QStringLiteral("dph_cm")})
      .Odkaz(QStringLiteral("sadzba"))
      .Filter(PonukaKodovDPH(QStringLiteral("dan_strana"), QStringLiteral("d_dodania")),
              {{QStringLiteral("dan_strana"), StranaTriedy(nTrieda)}}, {QStringLiteral("d_dodania")})
      .Odkaz(QStringLiteral("kod_clo"))
      .Odkaz(QStringLiteral("kod_druh"));
  for (const char* s : {"suma_r", "suma_r_cm", "dph", "dph_cm"})
    popis.Pole(QString::fromLatin1(s)).Suma();
  // Unit prices show four decimals, the same precision to which FBeforeUpdatePolozka rounds a
  // derived jedn_cena.
  for (const char* s : {"jedn_cena", "jedn_cena_cm"})
    popis.Pole(QString::fromLatin1(s)).Format(QStringLiteral(",0.0000"));
  return popis;
}

TUCT_PreddavokZaznam::TUCT_PreddavokZaznam(int nTrieda) {
  // The hooks read the side from nCislo_triedy through Prijata(), while the two descriptions are
  // fixed by the argument. The three must agree, otherwise the picks would offer one side and the
  // checks would apply the other.
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy(nTrieda);
  PopisPolozky = PopisRiadkov(nTrieda);
  // A new recording date may put a provided advance's document into another VAT period.
  Hlavicka.OnFieldChange = [this](TSYS_Field& f) {
    // The date is only cleared here, not recomputed; the next UrciDatumDPH works it out from the
    // fields as they then stand. On a received advance this changes nothing, since its date is
    // taken from d_dodania again.
    if (f.FieldName().compare(QLatin1String("d_evidencie"), Qt::CaseInsensitive) == 0)
      dDatumDPH = QDate();
  };
}

// A record made for a class learns it only now.
void TUCT_PreddavokZaznam::Vytvor() {
  // The constructor built both descriptions for its argument, class 29 by default. Left so, a
  // class 28 document would offer provided advances and input VAT codes. The replacement comes
  // before the base call, so the base Vytvor already finds the right ones.
  Popis = PopisTriedy(nCislo_triedy);
  PopisPolozky = PopisRiadkov(nCislo_triedy);
  TUCT_DokladUctZaznam::Vytvor();
}

bool TUCT_PreddavokZaznam::HlavnaMenaDokladu() const {
  // The answer decides which amount a line must carry: FKontrolaPolozka demands suma_r when it is
  // true and suma_r_cm when it is false, and FBeforeUpdatePolozka derives the unit price in the
  // other currency.
  return Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString() == SYS_Global->GetHlavnaMena();
}

// Columns are read by position, so the SELECT list and the indexes below have to change together.
// Whatever is thrown, the missing advance included, ends in the handler as a message in SYS_Error
// and a false result. Fields filled before a failure keep their new values, as nothing is put back
// here.
bool TUCT_PreddavokZaznam::NacitajZalohu(int nZaloha) {
  try {
    // The joins are outer, so an advance without a partner, a payment row or a paired invoice
    // still loads. The last column is true when ico, dic and icdph are all blank. That also holds
    // when no partner row is found, because each null is turned into an empty text before it is
    // compared.
    const TSYS_Result z = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT z.partner, p.icdph, z.parznak, z.d_vystav, z.mena, z.datum_kurzu, z.kurz, z.pocet_meny, "
                       "z.suma, z.suma_cm, p.ks, u.parovy, coalesce(f.dic, 0), "
                       "coalesce(trim(p.ico), '') = '' AND coalesce(trim(p.dic), '') = '' AND "
                       "coalesce(trim(p.icdph), '') = '' FROM ksz.zalohy z "
                       "LEFT JOIN ksz.obchodni_partneri p ON p.cislo_subjektu = z.partner "
                       "LEFT JOIN ksz.uhrady u ON u.prv_doklad = z.prv_doklad AND u.prv_riadok = z.prv_riadok "
                       "LEFT JOIN ksz.pohladavky_hlavicka f ON f.cislo_subjektu = u.parovy "
                       "WHERE z.cislo_subjektu = :zaloha"),
        {{QStringLiteral("zaloha"), nZaloha}});
    if (z.RowCount() == 0)
      throw EKolmar(QStringLiteral("Záloha č. %1 neexistuje !").arg(nZaloha));
    SetOdkaz(Hlavicka, QStringLiteral("partner"), int(z.AsInteger(0, 0)));
    Pole("p_icdph").SetAsString(z.AsString(0, 1));
    Pole("parznak").SetAsString(z.AsString(0, 2));
    // A received advance's document reports its own number, a provided one the supplier's.
    Pole("por_cislo_faktury").SetAsString(Prijata() ? Pole("refer").AsString() : z.AsString(0, 2));
    Pole("d_dodania").SetAsDate(z.AsDate(0, 3));
    Pole("datum_kv").SetAsDate(z.AsDate(0, 3));
    SetOdkaz(Hlavicka, QStringLiteral("mena"), int(z.AsInteger(0, 4)));
    Pole("datum_kurzu").SetAsDate(z.AsDate(0, 5));
    Pole("kurz").SetAsCurrency(z.AsCurrency(0, 6));
    Pole("pocet_meny").SetAsCurrency(z.AsCurrency(0, 7));
    Pole("suma").SetAsCurrency(z.AsCurrency(0, 8));
    Pole("suma_cm").SetAsCurrency(z.AsCurrency(0, 9));
    // Only a positive id is written, so a partner without a constant symbol leaves the one already
    // in the header.
    if (z.AsInteger(0, 10) > 0)
      SetOdkaz(Hlavicka, QStringLiteral("konst_sym"), int(z.AsInteger(0, 10)));
    // Column 12 is the VAT identification of the paired document itself, which is why it is looked
    // at only once a pair is known.
    if (z.AsInteger(0, 11) > 0) {
      SetOdkaz(Hlavicka, QStringLiteral("zal_faktura"), int(z.AsInteger(0, 11)));
      // The issued advance invoice was reported under one of the firm's VAT identifications.
      if (Prijata() && z.AsInteger(0, 12) > 0)
        SetOdkaz(Hlavicka, QStringLiteral("dic"), int(z.AsInteger(0, 12)));
    }
    // A received advance from a partner without any identification is a D2 case of
    // the control statement, unless the firm reports no such documents ("XX").
    if (Prijata()) {
      // With the setting "XX" the field is left alone, and FAfterReset has already put that same
      // setting into a new document. With another setting, a partner lacking all three
      // identifications gives "D2", while a partner with just a tax number gives the setting's own
      // code.
      const QString sKodKV = GetKodKV(QStringLiteral("PRIJPRED"));
      if (sKodKV != QLatin1String("XX"))
        Pole("kod_kv").SetAsString(z.AsBoolean(0, 13) ? QStringLiteral("D2") : sKodKV);
    }
    // The dates just loaded feed the VAT date, so an earlier result must go. It is cleared by hand
    // because OnFieldChange reacts to d_evidencie alone.
    dDatumDPH = QDate();
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri načítaní dokladu zálohy !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_PreddavokZaznam::FAfterReset() {
  dDatumDPH = QDate();
  NastavHlavnuMenu();
  for (const char* s : {"dph", "dph_cm", "zaklad", "zaklad_cm", "suma", "suma_cm"})
    Pole(s).SetAsCurrency(Currency());
  // The type has to come from TypTriedy, the same source the advance's pick filter and ZalohaVolna
  // compare with.
  Pole("typ").SetAsString(TypTriedy(nCislo_triedy));
  // This is only the starting code: on a received advance NacitajZalohu may replace it with "D2"
  // once the partner is known.
  Pole("kod_kv").SetAsString(GetKodKV(Prijata() ? QStringLiteral("PRIJPRED") : QStringLiteral("POSPRED")));
  Pole("dodatocne_kv").SetAsString(QStringLiteral("N"));
  return true;
}

bool TUCT_PreddavokZaznam::FAfterRetrieve() {
  dDatumDPH = QDate();
  return true;
}

bool TUCT_PreddavokZaznam::FAfterCommit() {
  dDatumDPH = QDate();
  return true;
}

bool TUCT_PreddavokZaznam::FKontrola() {
  // The two sides call the same columns by different names. d_evidencie is "Dátum vyhotovenia" on
  // a received advance and "Dátum evidencie" on a provided one; d_vyhotovenia is "Dátum prípadu"
  // and "Dátum vyhotovenia". Each message has to use the name of its side, or it would point the
  // user to the wrong date.
  const bool bPrijata = Prijata();
  if (Pole("zaloha").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Doklad zálohy je povinný údaj ! !"), QStringLiteral("zaloha_refer"));
  if (Pole("d_evidencie").IsNull())
    return Odmietni(bPrijata ? QStringLiteral("Dátum vyhotovenia je povinný údaj ! !")
                             : QStringLiteral("Dátum evidencie je povinný údaj ! !"),
                    QStringLiteral("d_evidencie"));
  if (Pole("d_vyhotovenia").IsNull())
    return Odmietni(bPrijata ? QStringLiteral("Dátum prípadu je povinný údaj !")
                             : QStringLiteral("Dátum vyhotovenia je povinný údaj !"),
                    QStringLiteral("d_vyhotovenia"));
  // The year is tested here for the received side only. FBeforeResetPolozka tests it for both
  // sides before a line can be started.
  if (bPrijata && JeMimoRoka(Pole("d_vyhotovenia").AsDate()))
    return Odmietni(QStringLiteral("Dátum prípadu je mimo účtovného roka !"), QStringLiteral("d_vyhotovenia"));
  if (Pole("nazov").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text do knihy je povinný údaj !"), QStringLiteral("nazov"));
  return true;
}

// A received advance's document numbered only by its save reports that number.
bool TUCT_PreddavokZaznam::FBeforeUpdate() {
  if (Prijata() && Pole("por_cislo_faktury").AsString().trimmed().isEmpty())
    Pole("por_cislo_faktury").SetAsString(Pole("refer").AsString());
  // The totals are summed again at each header save, so they follow the VAT records and not
  // whatever the header held before. A failed sum refuses the save.
  return PrepocetSumy();
}

bool TUCT_PreddavokZaznam::FBeforeResetPolozka() {
  if (Pole("zaloha").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Doklad zálohy je povinný údaj !"), QStringLiteral("zaloha_refer"));
  const QString sDatum = Prijata() ? QStringLiteral("Dátum prípadu") : QStringLiteral("Dátum vyhotovenia");
  if (Pole("d_vyhotovenia").IsNull())
    return Odmietni(sDatum + QStringLiteral(" je povinný údaj !"), QStringLiteral("d_vyhotovenia"));
  if (JeMimoRoka(Pole("d_vyhotovenia").AsDate()))
    return Odmietni(sDatum + QStringLiteral(" je mimo účtovného roka !"), QStringLiteral("d_vyhotovenia"));
  if (Pole("mena").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Mena dokladu je povinný údaj !"), QStringLiteral("mena_refer"));
  if (!KontrolaKurzuHlavicky())
    return false;
  // Together with FBeforeDeletePolozka this holds the document to one line: a second is refused
  // here, and the first cannot be removed on its own.
  if (!Polozka.IsEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Doklad môže mať práve jeden riadok !"));
    return false;
  }
  return true;
}

bool TUCT_PreddavokZaznam::FAfterResetPolozka() {
  // Both amounts are copied whatever the currency, so the main-currency figure is the advance's
  // own and not a new conversion. An advance of 100.00 in foreign currency carried at 92.00 gives
  // suma_r_cm 100.00 and suma_r 92.00.
  Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Pole("suma").AsCurrency());
  Polozka.FieldByName(QStringLiteral("suma_r_cm")).SetAsCurrency(Pole("suma_cm").AsCurrency());
  Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(Pole("nazov").AsString());
  return true;
}

void TUCT_PreddavokZaznam::UrciDatumDPH() {
  // A date already determined stands, so calling this from both the check and the save costs
  // nothing and cannot give two answers within one edit.
  if (dDatumDPH.isValid())
    return;
  if (Prijata()) {
    dDatumDPH = Pole("d_dodania").AsDate();
    return;
  }
  // The first attempt may come back invalid, and only then does the recording date count. That
  // fallback is why a change of d_evidencie has to clear the stored date.
  dDatumDPH = UpresniDatumDPH(Pole("d_dodania").AsDate(), Pole("datum_kv").AsDate());
  if (!dDatumDPH.isValid())
    dDatumDPH = UpresniDatumDPHFD(Pole("d_evidencie").AsDate(), Pole("d_dodania").AsDate());
}

bool TUCT_PreddavokZaznam::FKontrolaPolozka() {
  // The checks sit in a lambda so that their early returns end only the checks. UrciDatumDPH still
  // runs before the result is looked at.
  const auto kontrola = [this] {
    if (Polozka.FieldByName(QStringLiteral("text_r")).AsString().trimmed().isEmpty())
      return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
    if (Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger() <= 0)
      return OdmietniPolozku(QStringLiteral("Kód DPH je povinný údaj !"), QStringLiteral("sadzba_refer"));
    // The amount is demanded in the document's own currency. A foreign-currency line with suma_r
    // 92.00 and suma_r_cm 0 is refused, and the refusal points to suma_r_cm.
    const QString sSuma = HlavnaMenaDokladu() ? QStringLiteral("suma_r") : QStringLiteral("suma_r_cm");
    if (Polozka.FieldByName(sSuma).AsCurrency() == Currency())
      return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), sSuma);
    return true;
  };
  const bool bResult = kontrola();
  UrciDatumDPH();
  if (!bResult)
    return false;
  // The question has shown its own warning; the user goes back to the line's text.
  if (bVizualny && !KontrolaObdobiaDPH(dDatumDPH, StranaTriedy(nCislo_triedy))) {
    // The view is optional: without one the refusal is simply returned. A record working without a
    // form (bVizualny false) is not asked about the period at all.
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("text_r"));
    return false;
  }
  return true;
}

// FOR UPDATE locks the advance's row until the transaction ends, so a second document saved at the
// same moment has to wait. This helps only if SetDanDokladZalohy runs in the same transaction. The
// document's own number is let through: for document 500 a dan_doklad of 0 or 500 passes and 731
// does not. An unknown advance or one of the other type yields no row and counts as taken.
bool TUCT_PreddavokZaznam::ZalohaVolna(int nZaloha) {
  const TSYS_Result z = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT 1 FROM ksz.zalohy WHERE cislo_subjektu = :zaloha AND typ = :typ AND "
                     "coalesce(suma_cerp, 0) = 0 AND coalesce(dan_doklad, 0) IN (0, :doklad) FOR UPDATE"),
      {{QStringLiteral("zaloha"), nZaloha},
       {QStringLiteral("typ"), TypTriedy(nCislo_triedy)},
       {QStringLiteral("doklad"), Pole("cislo_subjektu").AsInteger()}});
  return z.RowCount() > 0;
}

// A line whose VAT record lies in a closed VAT period would disagree with it once
// saved: such a line is not changed.
bool TUCT_PreddavokZaznam::FBeforeUpdatePolozka() {
  const int nDoklad = Pole("cislo_subjektu").AsInteger();
  if (JePoUzavierkeDPH(nDoklad)) {
    SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !"));
    return false;
  }
  const int nZaloha = Pole("zaloha").AsInteger();
  // Mode "I" marks a new line. Only then is the advance tested and, at the end, linked; saving an
  // existing line leaves the link as it is.
  const bool bNovy = sModeP == QLatin1String("I");
  // Another tax document or a drawing may have taken the advance since it was picked.
  if (bNovy && !ZalohaVolna(nZaloha)) {
    SYS_Error->SetFail(QStringLiteral("Záloha ") + GetReferSubjektu(nZaloha) +
                       QStringLiteral(" už má daňový doklad alebo bola čerpaná !"));
    return false;
  }
  // This must come before GetObdobieDPH, which derives the month, year and correction flag from
  // the date; SaveSumaDPH then stores the VAT record under them. A period that cannot be found
  // stops the save before that record is written.
  UrciDatumDPH();
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, dDatumDPH))
    return false;
  // The line's amount includes VAT; a foreign-currency line keeps its main-currency
  // amount. A received advance owes output VAT, a provided one deducts input VAT.
  if (!SaveSumaDPH({.sZnamienko = Prijata() ? QStringLiteral("+") : QStringLiteral("-"), .dDatumDPH = dDatumDPH, .dDatumKurzu = dDatumDPH,
                    .sAktMesiac = sAktMes, .sAktRokDPH = sAktRok, .bOpravneObd = bOpravne, .bSDPH = true,
                    .bSumaTM = true}))
    return false;
  // The unit price is entered in the document's currency and its twin is derived here. A zero
  // price zeroes the twin, and a zero quantity leaves it alone, which also avoids dividing by
  // zero. On a foreign-currency line with suma_r 92.00 and quantity 3, jedn_cena becomes 30.6667,
  // rounded half up.
  const Currency nMnozstvo = Polozka.FieldByName("mnozstvo").AsCurrency();
  if (!HlavnaMenaDokladu()) {
    if (Polozka.FieldByName("jedn_cena_cm").AsCurrency() == Currency())
      Polozka.FieldByName("jedn_cena").SetAsCurrency(Currency());
    else if (nMnozstvo != Currency())
      Polozka.FieldByName("jedn_cena").SetAsCurrency(
          Currency::MultiplyDivide(Polozka.FieldByName("suma_r").AsCurrency(), Currency(1), nMnozstvo, 4, Currency::TRound::HalfUp));
  } else {
    // In the main currency both prices are the same number, so the twin is a plain copy.
    if (Polozka.FieldByName("jedn_cena").AsCurrency() == Currency())
      Polozka.FieldByName("jedn_cena_cm").SetAsCurrency(Currency());
    else if (nMnozstvo != Currency())
      Polozka.FieldByName("jedn_cena_cm").SetAsCurrency(Polozka.FieldByName("jedn_cena").AsCurrency());
  }
  // The link is written last, after the VAT record has been saved, and its failure refuses the
  // line. For an existing line the first operand is already true, so the advance is not touched.
  return !bNovy || SetDanDokladZalohy(nZaloha, nDoklad, Polozka.FieldByName("sadzba").AsInteger());
}

bool TUCT_PreddavokZaznam::FBeforeDeletePolozka() {
  // The refusal is unconditional; the line of a deleted document is removed through
  // FBeforeDeleteInTrans.
  SYS_Error->SetFail(QStringLiteral("Vymazanie riadku nie je povolené, treba vymazať celý doklad !"));
  return false;
}

bool TUCT_PreddavokZaznam::FAfterDeletePolozka() { return PrepocetSumy(); }

// Each pair names a summed value and the header field that takes it, here under the same name.
// suma and suma_cm are not in the list because they hold the gross amount copied from the advance.
bool TUCT_PreddavokZaznam::PrepocetSumy() {
  QList<std::pair<QString, QString>> aPolia;
  for (const char* s : {"zaklad", "dph", "zaklad_cm", "dph_cm"})
    aPolia.append({QString::fromLatin1(s), QString::fromLatin1(s)});
  return PrepocetSumDPH(Pole("cislo_subjektu").AsInteger(), aPolia);
}

// ---- delete

namespace {
const QString sChybaVymazuDokladu = QStringLiteral("Chyba pri vymazaní daňového dokladu č. %1 !");
} // namespace

// The document is read from the database by its number, not from Hlavicka, because a deletion may
// start from the overview with no document loaded. A document that is not found, or one without an
// advance, passes: there is nothing left to protect.
bool TUCT_PreddavokZaznam::FBeforeDelete(int nCislo) {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Result r = Popis.Nacitaj(c, nCislo);
    if (r.RowCount() == 0)
      return true;
    if (!StrazDokladu(nCislo, r.AsString(0, r.Column(QStringLiteral("stav"))),
                      QStringLiteral("vymazanie nie je povolené !")))
      return false;
    const int nZaloha = int(r.AsInteger(0, r.Column(QStringLiteral("zaloha"))));
    if (nZaloha <= 0)
      return true;
    const TSYS_Result z = TUCT_ZalohyZaznam::PopisTriedy().Nacitaj(c, nZaloha);
    // Any drawn amount other than zero blocks the deletion, since the drawing builds on the
    // advance this document taxed. An advance that no longer exists does not block it.
    if (z.RowCount() > 0 && z.AsCurrency(0, z.Column(QStringLiteral("suma_cerp"))) != Currency()) {
      SYS_Error->SetFail(QStringLiteral("Zo zálohy ") + Uvodzovky(GetReferSubjektu(nZaloha)) +
                         QStringLiteral(" už bolo čerpané, doklad nie je možné vymazať !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaVymazuDokladu.arg(GetReferSubjektu(nCislo)), ExceptionText(std::current_exception())));
    return false;
  }
}

// The first callback runs for a line and deletes its VAT record, found by document and line
// number. The second receives the header and writes 0 as both tax document and VAT code into the
// advance. With dan_doklad back at 0 the pick filter of PopisTriedy offers the advance again.
bool TUCT_PreddavokZaznam::FBeforeDeleteInTrans(int nCislo) {
  return VymazRiadkyDokladu(
      nCislo, sChybaVymazuDokladu, QStringLiteral("Vymazanie položiek daňového dokladu č. %1 nebolo úspešné !"),
      [nCislo](const TSYS_Result&, const TSYS_Result& r, int i) {
        return DeleteSumaDPH(nCislo, int(r.AsInteger(i, r.Column(QStringLiteral("riadok")))));
      },
      [](const TSYS_Result& h) {
        const int nZaloha = h.RowCount() > 0 ? int(h.AsInteger(0, h.Column(QStringLiteral("zaloha")))) : 0;
        // Without a header row or an advance there is nothing to release, and that counts as
        // success.
        return nZaloha <= 0 || SetDanDokladZalohy(nZaloha, 0, 0);
      });
}

// Both form names lead to the same record class, so the name alone does not set the side; Vytvor
// takes it from the class number.
KOLMAR_REGISTER_ZAZNAM(TUCT_PosPredForm, TUCT_PreddavokZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_PrijPredForm, TUCT_PreddavokZaznam);
