#pragma once
#include "support/SMP_DokladForm.h"
#include "system/ui/forms/PartnerClient.h"

// A working session on a client with the sample module's documents (folder 9002).
struct TDokladClient : TPartnerClient {
  TDokladClient() : TPartnerClient(2) { SampleModule::InstallDoklad(session.owner); }

  // The lines of a document as stored: "1:text,2:text".
  QString Lines(int nCS) {
    return Owner(QStringLiteral("SELECT coalesce(string_agg(riadok || ':' || text, ',' ORDER BY riadok), '') "
                                "FROM ksz.smp_doklad_polozka WHERE cislo_subjektu = :cs"),
                 {{QStringLiteral("cs"), nCS}})
        .toString();
  }
  // Register row and header as stored: "refer|nazov|ts|poznamka|suma".
  QString Header(int nCS) {
    return Owner(QStringLiteral("SELECT concat_ws('|', s.refer, s.nazov, s.ts, d.poznamka, d.suma) FROM ksz.subjekty s "
                                "LEFT JOIN ksz.smp_doklad d ON d.cislo_subjektu = s.cislo_subjektu "
                                "WHERE s.cislo_subjektu = :cs"),
                 {{QStringLiteral("cs"), nCS}})
        .toString();
  }
  // Rows of the register, the header table and the line table.
  QString DokladCounts() {
    return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty) || '/' || (SELECT count(*) FROM ksz.smp_doklad) "
                                "|| '/' || (SELECT count(*) FROM ksz.smp_doklad_polozka)"))
        .toString();
  }
};

// The sample document form with its hooks under the test's control.
class THookedDokladForm : public TSMP_DokladForm {
public:
  THookedDokladForm() { nCislo_triedy = SampleModule::nTriedaDoklad; }
  bool bBeforeUpdate = true, bAfterUpdate = true, bReportFail = false, bBeforeUpdatePolozka = true;
  bool bKontrolaPolozka = true, bAfterDeletePolozka = true;
  QStringList aRezimP;

  bool FBeforeUpdate() override { return bBeforeUpdate; }
  bool FAfterUpdate() override {
    if (bReportFail)
      SYS_Error->SetFail(QStringLiteral("Prepočet sumy zlyhal !"));
    return bAfterUpdate;
  }
  bool FBeforeUpdatePolozka() override { return bBeforeUpdatePolozka; }
  bool FKontrolaPolozka() override { return bKontrolaPolozka; }
  bool FAfterDeletePolozka() override { return bAfterDeletePolozka; }
  bool FRezimPolozka(const QString& s) override {
    aRezimP << s;
    return true;
  }
};

// Appends a line through the form and fills it.
inline bool AddLine(TSYS_DokladForm& f, const QString& sText, const QString& sMnozstvo = QStringLiteral("1"),
                    const QString& sCena = QStringLiteral("10")) {
  if (!f.FResetPolozka())
    return false;
  SetField(f.Polozka, "text", sText);
  SetField(f.Polozka, "mnozstvo", sMnozstvo);
  SetField(f.Polozka, "cena", sCena);
  return true;
}

// A new saved document with lines "A", "B", ... numbered 1 .. nRiadky, each line
// saved on its own as a user does; its record number, 0 on failure.
inline int NewDoklad(TSYS_DokladForm& f, int nRiadky, const QString& sNazov = QStringLiteral("Doklad")) {
  if (!f.FReset(SampleModule::nZlozkaDoklad))
    return 0;
  SetField(f.Hlavicka, "nazov", sNazov);
  for (int i = 0; i < nRiadky; ++i)
    if (!AddLine(f, QString(QChar(u'A' + i))) || !f.FUpdate(true))
      return 0;
  if (nRiadky == 0 && !f.FUpdate(true))
    return 0;
  return f.nCislo_subjektu;
}

// A saved document with lines 1 .. nStored ("A", "B" ...), its record number; with
// nStored 0 a new document started and 0. -1 when it failed.
inline int StartDoklad(TSYS_DokladForm& f, int nStored) {
  if (nStored > 0)
    return NewDoklad(f, nStored);
  if (!f.FReset(SampleModule::nZlozkaDoklad))
    return -1;
  SetField(f.Hlavicka, "nazov", QStringLiteral("Nový"));
  return 0;
}
