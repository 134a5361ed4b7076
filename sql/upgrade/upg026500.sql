-- 2.65.00: the Social Insurance Agency's namespace host of the schemas of the report
-- of irregular incomes of the periods 2013 to 2020 (vpp2013, vpp2016, vpp2018,
-- vpp2019), as a new database has them; what the database has stays.
\i create/720_letters.sql
