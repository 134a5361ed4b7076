#pragma once
#include "support/ClientSession.h"
#include "support/SMP_PartnerForm.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <gtest/gtest.h>

// A working session on a client with the sample module's partners P00001 ...
// (folder 9001) and the year 2026 open.
struct TPartnerClient {
  TClientSession session;

  explicit TPartnerClient(int nPartners = 5) {
    session.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                                   "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
    SampleModule::Install(session.owner);
    SampleModule::AddPartners(session.owner, nPartners);
  }
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return session.owner.Value(sSql, params); }
  int Cislo(const QString& sRefer) {
    return Owner(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"), {{QStringLiteral("r"), sRefer}})
        .toInt();
  }
  // What the database holds of a partner: "refer|nazov|obec|psc|email|kredit|ts".
  QString Stored(int nCislo) {
    return Owner(QStringLiteral("SELECT concat_ws('|', s.refer, s.nazov, p.obec, p.psc, p.email, p.kredit, s.ts) "
                                "FROM ksz.subjekty s LEFT JOIN ksz.smp_partner p ON p.cislo_subjektu = s.cislo_subjektu "
                                "WHERE s.cislo_subjektu = :cs"),
                 {{QStringLiteral("cs"), nCislo}})
        .toString();
  }
  // Rows of the register and of the partner table.
  QString Counts() {
    return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty) || '/' || (SELECT count(*) FROM ksz.smp_partner)"))
        .toString();
  }
  QStringList Messages() const {
    QStringList a;
    for (const auto& m : session.prompter.aMessages)
      a << m.sText;
    return a;
  }
  QString LastMessage() const { return Messages().value(Messages().size() - 1); }
};

inline void SetField(TSYS_DataSet& ds, const char* sField, const QString& sValue) {
  ds.FieldByName(QString::fromLatin1(sField)).SetAsString(sValue);
}
inline QString GetField(const TSYS_DataSet& ds, const char* sField) {
  return ds.FieldByName(QString::fromLatin1(sField)).AsString();
}

// The partner form with its hooks under the test's control, counting what it is asked.
class THookedPartnerForm : public TSMP_PartnerForm {
public:
  THookedPartnerForm() { nCislo_triedy = SampleModule::nTrieda; }
  bool bBeforeUpdate = true, bAfterUpdate = true, bAfterCommit = true, bReportFail = false, bCanEdit = true;
  bool bAcceptBase = false; // FAcceptHlavicka as the base class answers
  int nCanEdit = 0;
  QStringList aRezim;

  bool FBeforeUpdate() override { return bBeforeUpdate; }
  bool FAfterUpdate() override {
    if (bReportFail)
      SYS_Error->SetFail(QStringLiteral("Prepočet kreditu zlyhal !"));
    return bAfterUpdate;
  }
  bool FAfterCommit() override { return bAfterCommit; }
  bool FCanEdit(bool) override {
    ++nCanEdit;
    return bCanEdit;
  }
  bool FRezim(const QString& s) override {
    aRezim << s;
    return true;
  }
  bool FAcceptHlavicka(TSYS_DataSet& QH) override {
    return bAcceptBase ? TSYS_SubjektForm::FAcceptHlavicka(QH) : TSMP_PartnerForm::FAcceptHlavicka(QH);
  }
};

// Makes another data module the session's for the time of a block: a second user
// of the same client working from the test's thread.
struct TUse {
  TSYS_ConnectionForm* pOld;
  explicit TUse(TSYS_ConnectionForm& m) : pOld(SYS_ConnectionForm) { SYS_ConnectionForm = &m; }
  ~TUse() { SYS_ConnectionForm = pOld; }
};

// Sets the session's read-only flag for the time of a test.
struct TReadOnly {
  TReadOnly() { SYS_Global->bReadOnly = true; }
  ~TReadOnly() { SYS_Global->bReadOnly = false; }
};
