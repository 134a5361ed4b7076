-- 2.64.43: the users' class, folder and login functions as a new database has them,
-- and one user per login, letter case aside. Two users of one login stop the upgrade
-- naming the login, so that an administrator decides which of them stays.
DO $$
DECLARE
  sLogin text;
BEGIN
  SELECT min(login_sql) INTO sLogin FROM ksz.uzivatelia GROUP BY lower(login_sql) HAVING count(*) > 1 LIMIT 1;
  IF sLogin IS NOT NULL THEN
    RAISE EXCEPTION 'Užívateľ s loginom "%" je v databáze viackrát !', sLogin;
  END IF;
END $$;
DROP INDEX IF EXISTS ksz.uzivatelia_login;
CREATE UNIQUE INDEX IF NOT EXISTS uzivatelia_login_sql ON ksz.uzivatelia (lower(login_sql));
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (62, 'Užívatelia', 'S', 'TSYS_UzivateliaPrehlad', 'TSYS_UzivateliaForm', 'ksz.uzivatelia', 'N')
ON CONFLICT (cislo_triedy) DO UPDATE SET nazov = EXCLUDED.nazov, typ_triedy = EXCLUDED.typ_triedy,
  trieda_prehlad = EXCLUDED.trieda_prehlad, trieda_form = EXCLUDED.trieda_form,
  tabulka_hlavicka = EXCLUDED.tabulka_hlavicka, podla_obdobia = EXCLUDED.podla_obdobia;

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (65, 'Užívatelia', 62, 'U##', 'A', 'N', 'A')
ON CONFLICT (cislo_zlozky) DO UPDATE SET nazov = EXCLUDED.nazov, trieda = EXCLUDED.trieda, maska = EXCLUDED.maska,
  admin = EXCLUDED.admin, neponukat = EXCLUDED.neponukat, jednoznacna_referencia = EXCLUDED.jednoznacna_referencia;

INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (144, 62, 'Vytvorenie / aktualizácia loginov', 'TFNC_VytvorenieLoginovForm', 'A', 'N'),
       (145, 62, 'Odstránenie užívateľa', 'TFNC_OdstranenieLoginovForm', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO UPDATE SET cislo_triedy = EXCLUDED.cislo_triedy, nazov = EXCLUDED.nazov,
  param_okno = EXCLUDED.param_okno, prehlad = EXCLUDED.prehlad, formular = EXCLUDED.formular;

INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 3, 1, 65 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom WHERE modul = 3 AND typ = 1 AND zlozka = 65);
