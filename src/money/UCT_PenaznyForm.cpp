#include "money/UCT_PenaznyForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "money/UCT_PenaznyZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/data/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QLabel>

TUCT_PenaznyForm::TUCT_PenaznyForm(std::unique_ptr<TUCT_PenaznyZaznam> zaznam)
    : TSYS_DokladUctForm(nullptr, std::move(zaznam)) {}

TUCT_PenaznyZaznam& TUCT_PenaznyForm::Penazny() { return static_cast<TUCT_PenaznyZaznam&>(Zaznam()); }

bool TUCT_PenaznyForm::Je(const QString& sField, const char* sNazov) {
  return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0;
}

bool TUCT_PenaznyForm::Edituje() const {
  return Polozka.State() == TDataSetState::Edit || Polozka.State() == TDataSetState::Insert;
}

void TUCT_PenaznyForm::PripojSymbol() {
  connect(DBParznak, &QLineEdit::textEdited, this, [this] { bZadanySymbol = true; });
  TSYS_FieldLink::OnLeave(Polozka, QStringLiteral("parznak"), this, [this] { DBParznakExit(); });
}

void TUCT_PenaznyForm::NastavSumyRiadku() {
  const QString sMena = Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString().trimmed();
  const bool bCudzia = Penazny().Cudzia();
  TSYS_FormLayout::Zobraz(DBSuma_r, !bCudzia);
  TSYS_FormLayout::Zobraz(DBSuma_r_cm, bCudzia);
  if (QLabel* p = TSYS_FormLayout::Stitok(bCudzia ? DBSuma_r_cm : DBSuma_r))
    p->setText(bCudzia ? QStringLiteral("Suma riadku v ") + sMena + QLatin1Char(':') : QStringLiteral("Suma riadku:"));
  const int nSumaCM = RDevGrid->FindColumn(QStringLiteral("suma_r_cm"));
  const int nDphCM = RDevGrid->FindColumn(QStringLiteral("dph_cm"));
  RDevGrid->SetColumnVisible(nSumaCM, bCudzia);
  RDevGrid->SetColumnVisible(nDphCM, bCudzia);
  if (bCudzia) {
    RDevGrid->SetColumnCaption(nSumaCM, QStringLiteral("Suma riadku v ") + sMena);
    RDevGrid->SetColumnCaption(nDphCM, QStringLiteral("DPH v ") + sMena);
  }
}

void TUCT_PenaznyForm::ParovyVybrany() {
  DisableCiselnik(DBSadzba_refer);
  DisableCiselnik(DBKontacia_refer);
  PovolEditory({DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, SYS_Global->IsJU());
}

bool TUCT_PenaznyForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  const QString sOp = Polozka.FieldByName("operacia").AsString().trimmed();
  const bool bPrijem = JePrijem(sOp), bVydaj = JeVydavok(sOp);
  const QDate dDatum = Penazny().DatumRiadku();
  const QString sSymbol = Polozka.FieldByName("parznak").AsString().trimmed();
  const int nPartner = Penazny().PartnerRiadku();
  if (Je(sField, "sadzba")) {
    const QString sStrana = bPrijem ? QStringLiteral("VYS") : bVydaj ? QStringLiteral("VST") : QString();
    AddFilterCiselnik(
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                       "subjekty.cislo_subjektu AND k.strana = :sadzba_strana) AND EXISTS (SELECT 1 FROM "
                       "ksz.kody_dph_polozka p WHERE p.cislo_subjektu = subjekty.cislo_subjektu AND ") +
            PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral(":sadzba_datum")) + QStringLiteral(")"),
        {{QStringLiteral("sadzba_strana"), sStrana}, {QStringLiteral("sadzba_datum"), dDatum}});
  } else if (Je(sField, "kontacia")) {
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE k.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND coalesce(k.typ, '') IN (:kont_typ, ''))"),
                      {{QStringLiteral("kont_typ"), bPrijem ? QStringLiteral("V") : QStringLiteral("N")}});
  } else if (Je(sField, "okruh")) {
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka u WHERE u.okruh = "
                                     "subjekty.cislo_subjektu AND u.cislo_subjektu = :okruh_utvar)"),
                      {{QStringLiteral("okruh_utvar"), Polozka.FieldByName("utvar").AsInteger()}});
  } else if (Je(sField, "ucet")) {
    if (!SYS_Global->IsJU()) {
      AddFilterCiselnik(QStringLiteral(" AND substr(subjekty.refer, 4, 3) <> '...'"));
    } else if (!bPrijem && !bVydaj) {
      SYS_Error->SetFail(QStringLiteral("Chybný kód operácie !"));
      return false;
    } else {
      SetFilterZlozka({bPrijem ? 50 : 51});
      AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv d WHERE d.cislo_subjektu = "
                                       "subjekty.cislo_subjektu AND (d.platnost_od = 0 OR d.platnost_od <= :druh_rok) "
                                       "AND (d.platnost_do = 0 OR d.platnost_do >= :druh_rok))"),
                        {{QStringLiteral("druh_rok"), SYS_Global->sRok.toInt()}});
    }
  } else if (Je(sField, "zaloha")) {
    const bool bPrijata = sOp == QLatin1String("T");
    if (nPartner <= 0) {
      SYS_Error->SetFail(QStringLiteral("Pre vrátenie ") +
                         (bPrijata ? QStringLiteral("prijatej") : QStringLiteral("poskytnutej")) +
                         QStringLiteral(" zálohy partner je povinný údaj !"));
      VSetFocus(DBPartner_refer);
      return false;
    }
    SetPredchadzajuce();
    AddFilterCiselnik(
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.zalohy z WHERE z.cislo_subjektu = subjekty.cislo_subjektu "
                       "AND z.typ = :zal_typ AND z.partner = :zal_partner AND z.mena = :zal_mena "
                       "AND coalesce(z.suma, 0) <> coalesce(z.suma_cerp, 0)%1)")
            .arg(sSymbol.isEmpty() ? QString() : QStringLiteral(" AND z.parznak LIKE :zal_symbol ESCAPE '\\'")),
        {{QStringLiteral("zal_typ"), bPrijata ? QStringLiteral("I") : QStringLiteral("U")},
         {QStringLiteral("zal_partner"), nPartner},
         {QStringLiteral("zal_mena"), Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger()},
         {QStringLiteral("zal_symbol"), QLatin1Char('%') + EscapeLike(sSymbol) + QLatin1Char('%')}});
  } else if (Je(sField, "parovy")) {
    SetPredchadzajuce();
    const bool bPohladavky = sOp == QLatin1String("I") || sOp == QLatin1String("+");
    SetFilterTrieda(bPohladavky ? QList<int>{31, 34, 36} : QList<int>{32, 35, 37});
    const QString sTabulka = bPohladavky ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka");
    QString sPodmienky;
    TSYS_Params params;
    if (!sSymbol.isEmpty()) {
      sPodmienky += QStringLiteral(" AND h.parznak LIKE :par_symbol ESCAPE '\\'");
      params.Set(QStringLiteral("par_symbol"), QLatin1Char('%') + EscapeLike(sSymbol) + QLatin1Char('%'));
    }
    if (nPartner > 0) {
      sPodmienky += QStringLiteral(" AND h.partner = :par_partner");
      params.Set(QStringLiteral("par_partner"), nPartner);
    }
    if (SYS_Global->GetLokalVar(QStringLiteral("ponukat_uhradene"), SYS_Global->sRok) == QLatin1String("N"))
      sPodmienky += QStringLiteral(" AND h.neuhr_suma_cm <> 0");
    // The table is one of the two invoice headers, never typed text.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 h WHERE h.cislo_subjektu = subjekty.cislo_subjektu%2)")
                          .arg(sTabulka, sPodmienky),
                      params);
  }
  return true;
}

void TUCT_PenaznyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  bZadanySymbol = false;
  if (nCS <= 0)
    return;
  const bool bCudzia = Penazny().Cudzia();
  if (Je(sField, "zaloha")) {
    try {
      const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("SELECT parznak, coalesce(dan_doklad, 0), coalesce(suma, 0) - coalesce(suma_cerp, 0), "
                         "coalesce(suma_cm, 0) - coalesce(suma_cerp_cm, 0) FROM ksz.zalohy WHERE cislo_subjektu = :z"),
          {{QStringLiteral("z"), nCS}});
      if (r.RowCount() == 0)
        return;
      if (r.AsInteger(0, 1) > 0) {
        SYS_Error->SetFail(
            QStringLiteral("Na zálohu už bol vystavený daňový doklad, čerpanie je možné cez faktúru !"));
        SetOdkaz(Polozka, QStringLiteral("zaloha"), 0);
        Polozka.FieldByName("parznak").Clear();
        Polozka.FieldByName("suma_r").SetAsCurrency(Currency());
        Polozka.FieldByName("suma_r_cm").SetAsCurrency(Currency());
        VSetFocus(DBParznak);
        return;
      }
      Polozka.FieldByName("parznak").SetAsString(r.AsString(0, 0));
      Polozka.FieldByName(bCudzia ? "suma_r_cm" : "suma_r").SetAsCurrency(bCudzia ? r.AsCurrency(0, 3) : r.AsCurrency(0, 2));
    } catch (...) {
      // A failed read changes nothing.
    }
  } else if (Je(sField, "sadzba")) {
    if (!KontrolaRokaDPH(Penazny().DatumRiadku(), true))
      SetOdkaz(Polozka, QStringLiteral("sadzba"), 0);
  } else if (Je(sField, "kontacia")) {
    Penazny().VyberKontaciu(nCS);
  } else if (Je(sField, "parovy")) {
    bMeniOperaciu = true;
    const bool bOk = Penazny().VyberParovy(nCS);
    bMeniOperaciu = false;
    if (!bOk)
      return;
    ParovyVybrany();
  }
}

void TUCT_PenaznyForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  bZadanySymbol = false;
  if (Je(sField, "parovy")) {
    Polozka.FieldByName(QStringLiteral("parznak")).Clear();
    Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency());
    Polozka.FieldByName(QStringLiteral("suma_r_cm")).SetAsCurrency(Currency());
  }
}

void TUCT_PenaznyForm::DBParznakExit() {
  if (!Edituje() || !std::exchange(bZadanySymbol, false))
    return;
  const int nDoklad = Penazny().HladajParovy();
  if (nDoklad <= 0)
    return;
  AfterCiselnik(QStringLiteral("parovy"), nDoklad);
}
