#include "services/MovieTable.h"

#include <iterator>

namespace services {
namespace {

constexpr MovieLoad Create = MovieLoad::OnCreate;
constexpr MovieLoad EveryShow = MovieLoad::OnEveryShow;

constexpr MovieEntry Movies[] = {
    {"frmsplash", "Data\\systxt\\ST.txt", EveryShow},
    {"frmMain", "Data\\DLL\\DFS.dll", Create},
    {"frmKtrw", "Data\\DLL\\SYS1.Dll", EveryShow},
    {"frmktrwall", "Data\\DLL\\SYS2.Dll", EveryShow},
    {"frmktrw_lianxi", "Data\\DLL\\SYS4.Dll", Create},
    {"frm_PubForm", "Data\\DLL\\KTRWCYC.dll", Create},
    {"frmmulu", "Data\\systxt\\ML.txt", EveryShow},
    {"frmdtt", "Data\\systxt\\DTT.res", EveryShow},
    {"frmwsqqs", "Data\\DLL\\WSQQS.dll", Create},
    {"frmyqzsg", "Data\\DLL\\HandAll.dll", Create},
    {"frmxsty", "Data\\DLL\\XSTY.dll", Create},
    {"frmyyzzl", "Data\\systxt\\ZHCT.dat", Create},
    {"frmywtd", "Data\\systxt\\ywtd.dat", Create},
    {"frmzsdkt", "Data\\systxt\\KNOW.dat", Create},
    {"frmxpy", "Data\\DLL\\WSPY.dll", Create},
    {"frmpyddp", "Data\\systxt\\PYDP.txt", EveryShow},
    {"frmxhz", "Data\\systxt\\CHZ.dat", Create},
    {"frmhanzilianxi", "Data\\systxt\\xhz.res", Create},
    {"frmdzg", "Data\\systxt\\DHTY.txt", Create},
    {"frmszj", "Data\\systxt\\SZJ.dat", EveryShow},
    {"frmxgs", "Data\\DLL\\SYS7.dll", Create},
    {"frmXGS_Prac", "Data\\DLL\\SYS8.dll", Create},
    {"frmxcy", "Data\\DLL\\SYS6.dll", Create},
    {"frmrkl", "Data\\systxt\\RKL.txt", Create},
    {"frmzhlx", "Data\\DLL\\BAS5.dll", Create},
    {"frmsxly", "Data\\systxt\\sxly.dat", Create},
    {"frmsdxx", "Data\\DLL\\BAS10.dll", Create},
    {"frmsdys", "Data\\DLL\\BAS1.dll", Create},
    {"frmzgl", "Data\\DLL\\BAS4.dll", Create},
    {"frmGuanCha", "Data\\DLL\\GuanCha.dll", Create},
    {"frmldgz", "Data\\DLL\\SYS9.dll", Create},
    {"frmyzxly", "Data\\DLL\\YZXL.dll", Create},
    {"frmzbt", "Data\\DLL\\BAS3.dll", Create},
    {"frmptx", "Data\\DLL\\PTX.Dll", EveryShow},
    {"frmjzw", "Data\\DLL\\jzw.dll", Create},
    {"frmjyl", "Data\\DLL\\jyl.dll", Create},
    {"frmcyc", "Data\\DLL\\cyc.dll", Create},
    {"frmqqb", "Data\\systxt\\QQB.dat", Create},
    {"frmyygj", "Data\\DLL\\GJENG.dll", Create},
    {"frmkxxzm", "Data\\systxt\\XZM.txt", Create},
    {"frmdhrz", "Data\\DLL\\DHRZ.dll", EveryShow},
    {"frmddp", "Data\\systxt\\DDP.txt", Create},
    {"frmkljdc", "Data\\DLL\\SYS3.Dll", EveryShow},
    {"frmbcgg", "Data\\DLL\\bcgg.Dll", Create},
    {"frmkllx", "Data\\DLL\\KLLX.dll", Create},
    {"frmbqdc", "Data\\DLL\\BUQuan.dll", Create},
    {"frmxyb", "Data\\systxt\\XYB.txt", Create},
};

}  // namespace

const MovieEntry* FindMovieEntry(const std::string& form) {
  for (const MovieEntry& entry : Movies) {
    if (form == entry.form) return &entry;
  }
  return nullptr;
}

}  // namespace services
