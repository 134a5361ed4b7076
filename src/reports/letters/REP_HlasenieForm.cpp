/*
 * Collects the payments made to the partners of a chosen tax office and lists them for a notice to
 * that office. Picking the office sets it going: AfterCiselnik calls VyberRiadky, which fills in
 * the office's address, runs the payments query and copies the result into tblRiadky. The minimum
 * sum and the bank option are read from the parameter record at that moment. The grid shows the
 * rows, and the editor made by VytvorEditor works on the same dataset.
 */
#include "reports/letters/REP_HlasenieForm.h"

#include "reports/letters/REP_HlasenieCisForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Priebeh.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"


using namespace SYS_Layout;

namespace {

// The payments to the partners of the tax office :du whose payouts of all years,
// those through the bank only when :banka, reach :minimum: the working year's bank
// lines paying out ("-", "U"), when :banka, and its cash payouts, each less its
// lines of operation "V". By partner and date.
const char* sPlatby =
    "WITH banka AS (SELECT l.partner, sum(coalesce(l.suma_r_cm, 0)) AS suma FROM ksz.bankove_vypisy_polozka l "
    "  WHERE l.operacia IN ('-', 'U') GROUP BY l.partner), "
    "pokladna AS (SELECT h.partner, sum(coalesce(l.suma_r_cm, 0)) AS suma FROM ksz.pokladnicne_doklady_hlavicka h "
    "  JOIN ksz.pokladnicne_doklady_polozka l ON l.cislo_subjektu = h.cislo_subjektu "
    "  WHERE l.operacia IN ('-', 'U') GROUP BY h.partner), "
    "partneri AS (SELECT p.cislo_subjektu AS partner FROM ksz.obchodni_partneri p "
    "  JOIN ksz.subjekty du ON du.cislo_subjektu = p.cislo_du "
    "  LEFT JOIN banka b ON b.partner = p.cislo_subjektu LEFT JOIN pokladna k ON k.partner = p.cislo_subjektu "
    "  WHERE lower(rtrim(du.refer)) = lower(rtrim(:du)) AND CASE WHEN CAST(:banka AS boolean) "
    "  THEN coalesce(b.suma, 0) ELSE 0 END + coalesce(k.suma, 0) >= CAST(:minimum AS numeric)), "
    "platby AS (SELECT v.datum, l.partner, l.suma_r AS suma, '' AS dovod, 1 AS druh, v.cislo_subjektu AS doklad, "
    "  l.riadok FROM ksz.bankove_vypisy_hlavicka v "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu AND s.rok = :rok "
    "  JOIN ksz.bankove_vypisy_polozka l ON l.cislo_subjektu = v.cislo_subjektu AND l.operacia IN ('-', 'U') "
    "  JOIN partneri q ON q.partner = l.partner WHERE CAST(:banka AS boolean) "
    "  UNION ALL "
    "  SELECT h.datum, h.partner, coalesce(h.suma_dokl, 0) - coalesce((SELECT sum(coalesce(x.suma_r, 0)) "
    "  FROM ksz.pokladnicne_doklady_polozka x WHERE x.cislo_subjektu = h.cislo_subjektu AND x.operacia = 'V'), 0), "
    "  coalesce(s.nazov, ''), 2, h.cislo_subjektu, 0 FROM ksz.pokladnicne_doklady_hlavicka h "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu AND s.rok = :rok "
    "  JOIN partneri q ON q.partner = h.partner WHERE h.typ = 'V') "
    "SELECT ps.refer AS partner, op.dic AS rodne, "
    "  coalesce(ps.nazov, '') || ' ' || coalesce(op.nazov2, '') || ', ' || left(coalesce(op.psc, ''), 3) || ' ' || "
    "  substr(coalesce(op.psc, ''), 4, 2) || ' ' || coalesce(op.obec, '') || ', ' || coalesce(op.adresa, '') AS nazov, "
    "  x.datum, x.suma, x.dovod FROM platby x "
    "JOIN ksz.subjekty ps ON ps.cislo_subjektu = x.partner "
    "JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = x.partner "
    "ORDER BY ps.refer, x.datum, x.druh, x.doklad, x.riadok";

} // namespace

TREP_HlasenieForm::TREP_HlasenieForm() : TREP_ListForm(QStringLiteral("hlasenie_du")) {
  setObjectName(QStringLiteral("REP_HlasenieForm"));
  setWindowTitle(QStringLiteral("Hlásenie daňovým úradom"));
  tblParam.AddField(QStringLiteral("SIDLO"), TFieldType::String, 50);
  tblParam.AddField(QStringLiteral("DATUM_OZNAMENIA"), TFieldType::Date);
  PridajSpolocne();
  tblParam.AddField(QStringLiteral("DU_MESTO"), TFieldType::String, 100);
  tblParam.AddField(QStringLiteral("DU_ADRESA"), TFieldType::String, 100);
  tblParam.AddField(QStringLiteral("DU_PSC"), TFieldType::String, 5);
  tblParam.AddField(QStringLiteral("DANOVY_URAD"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("DANOVY_URAD_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("DANOVY_URAD_NAZOV"), TFieldType::String, 40);
  tblParam.AddField(QStringLiteral("SUMA"), TFieldType::Currency).DisplayFormat = QStringLiteral("0.00");
  tblParam.AddField(QStringLiteral("CEZ_BANKU"), TFieldType::Boolean);

  // VyberRiadky fills these fields by looking up a query column of the same name for each, letter
  // case aside. A field added here therefore needs a column in the final SELECT of sPlatby.
  tblRiadky.AddField(QStringLiteral("Partner"), TFieldType::String, 5);
  tblRiadky.AddField(QStringLiteral("Rodne"), TFieldType::String, 14);
  tblRiadky.AddField(QStringLiteral("Nazov"), TFieldType::String, 150);
  tblRiadky.AddField(QStringLiteral("Datum"), TFieldType::Date).DisplayFormat = QStringLiteral("dd.mm.yyyy");
  tblRiadky.AddField(QStringLiteral("Suma"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblRiadky.AddField(QStringLiteral("Dovod"), TFieldType::String, 30);

  Rozloz([](TSYS_FormLayout& layout) {
    layout.Row("Daňový úrad:", Lookup(QStringLiteral("DANOVY_URAD_REFER")), Lookup(QStringLiteral("DANOVY_URAD_NAZOV")))
        .Row("Sídlo daň. úradu:", Edit(QStringLiteral("SIDLO")), "Dátum oznámenia:",
             Date(QStringLiteral("DATUM_OZNAMENIA")))
        .Row("Minimálna ročná suma:", Edit(QStringLiteral("SUMA")),
             Check(QStringLiteral("CEZ_BANKU"), QStringLiteral("zaradiť aj platby cez banku")));
  });
  // Rodne gets no column here: the rows hold it, but the grid doesn't show it.
  GridRiadky->AddColumn(QStringLiteral("Partner"), QStringLiteral("Obp."), 60);
  GridRiadky->AddColumn(QStringLiteral("Nazov"), QStringLiteral("Názov"), 280);
  GridRiadky->AddColumn(QStringLiteral("Datum"), QStringLiteral("Dátum"), 80);
  GridRiadky->AddColumn(QStringLiteral("Suma"), QStringLiteral("Suma"), 100);
  GridRiadky->AddColumn(QStringLiteral("Dovod"), QStringLiteral("Dôvod platby"), 160);
}

void TREP_HlasenieForm::Predvolby(bool) {
  Pole("DATUM_OZNAMENIA").SetAsDate(SYS_Global->GetCurDate());
  Pole("SUMA").SetAsCurrency(Currency(5000));
  // With the bank option off, both the minimum and the list rest on cash payouts alone.
  Pole("CEZ_BANKU").SetAsBoolean(false);
}

int TREP_HlasenieForm::VztahListu(const QString& sField) {
  return sField == QLatin1String("danovy_urad") ? nVztahDanovyUrad : -1;
}

std::unique_ptr<TSYS_RiadkyForm> TREP_HlasenieForm::VytvorEditor() {
  // The editor gets tblRiadky itself, not a copy. The caller owns the form through the pointer
  // although it has a parent: a Qt child deleted first leaves its parent's list, so it is not
  // deleted twice.
  return std::make_unique<TREP_HlasenieCisForm>(tblRiadky, this);
}

void TREP_HlasenieForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_ListForm::AfterCiselnik(sField, nCS);
  // A number of 0 or less leaves the present rows and address as they are.
  if (sField.compare(QLatin1String("danovy_urad"), Qt::CaseInsensitive) == 0 && nCS > 0)
    VyberRiadky(nCS);
}

void TREP_HlasenieForm::VyberRiadky(int nUrad) {
  // Emptied before anything is queried, so a failing query can't leave the payments of the office
  // picked earlier under the new one.
  tblRiadky.Close();
  tblRiadky.CreateDataSet();
  try {
    // Being local to the try block, it is destroyed before the handler below deals with an error.
    const TSYS_Priebeh priebeh;
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT s.refer, u.psc, u.mesto, u.adresa FROM ksz.danove_urady u "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu WHERE u.cislo_subjektu = :u"),
        {{QStringLiteral("u"), nUrad}});
    // Columns count from 0 in the order of the SELECT: code, postcode, town, address. An office
    // without a row gives empty texts instead of reading a row that isn't there.
    const auto Hodnota = [&r](int nCol) { return r.RowCount() > 0 ? r.AsString(0, nCol) : QString(); };
    // The town is stored twice: SIDLO can be changed in the dialog, while DU_MESTO has no editor
    // in the layout above and keeps the office's own value.
    Pole("SIDLO").SetAsString(Hodnota(2));
    Pole("DU_MESTO").SetAsString(Hodnota(2));
    Pole("DU_PSC").SetAsString(Hodnota(1));
    Pole("DU_ADRESA").SetAsString(Hodnota(3));
    auto q = CreateQuery();
    q->SQL = QStringList{QString::fromLatin1(sPlatby)};
    // The query compares the office's code, without trailing blanks or letter case, not its
    // number. Partners assigned to another office record with the same code are therefore
    // included.
    q->SetParam(QStringLiteral("du"), Hodnota(0));
    q->SetParam(QStringLiteral("banka"), tblParam.FieldByName("CEZ_BANKU").AsBoolean());
    // The minimum decides about the partner, not about a single payment. With 5000, a partner paid
    // 3000 through the bank and 2500 in cash reaches 5500 when the bank option is on, and all his
    // payments of the working year are listed, however small; with it off he has 2500 and is left
    // out. A cash document of 1000 with a "V" line of 200 is listed as 800. Bank rows arrive with
    // an empty reason, cash rows with the document's name.
    q->SetParam(QStringLiteral("minimum"), QVariant::fromValue(tblParam.FieldByName("SUMA").AsCurrency()));
    q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    q->Open();
    const int nPocet = std::max(q->RecordCount(), 1);
    for (q->First(); !q->Eof(); q->Next()) {
      TSYS_Priebeh::Pozicia(q->RecNo(), nPocet);
      tblRiadky.Append();
      // Copying by name makes the order of the query's columns irrelevant.
      for (int i = 0; i < tblRiadky.FieldCount(); ++i)
        tblRiadky.Field(i).SetValue(q->FieldByName(tblRiadky.Field(i).FieldName()).Value());
      tblRiadky.Post();
    }
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri výbere riadkov, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
  }
  RiadkyNacitane();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_HlasenieForm);
