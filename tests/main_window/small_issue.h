// A small issue with every table filled, for the main window's creation.
#pragma once

#include "test_issue.h"

namespace cenoskop::testing {

// Records are '#'-separated, one per line. Leading codes repeat across tables: 1 and 35 in tables
// 0 and 1, and 101 and 3501 in tables 1, 2 and 4, so the rows line up between tables.
inline void writeSmallIssue(const TempIssue& issue) {
    issue.write(0, {u8"1#Audi#", u8"35#Богдан#"});
    issue.write(
        1, {u8"1#101#A4 "
            u8"2.0#96#130#1984#4#C#Б#П#0#1400#1900#5W30###R134a#нет#G1####4586#1772#1427#2808#2#",
            u8"35#3501#А092#85#116#4750#4#B#Д#З#15#8000#10800#########7800#2500#3100#4200#1#"});
    issue.write(
        2, {u8"101#15#30000#9000#8500#0###############################################",
            u8"3501#40#0#0#0#0#12000#11000#0#9000##############################################"});
    issue.write(3, {u8"G1#ABS#Нов.#0#"});
    issue.write(4, {u8"101#ABS, ESP#"});
    issue.write(5, {u8"Audi#A4 2.0 TFSI#40000#$#1#", u8"Автобусы#::Городские#0##3#"});
}

}  // namespace cenoskop::testing
