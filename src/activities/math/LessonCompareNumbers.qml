// The lesson "比较大小": later in counting is bigger; tens first, then ones.
import QtQuick
import Qinghe

Lesson {
    title: "比较大小"
    tint: "#e67e22"
    pages: [
        { say: "bjdx1", text: "数数的时候，越往后数，数就越大。", cells: ["1 2 3 4 5 6 7 8 9 10"] },
        { say: "bjdx2", text: "七和九比一比，九在七的后面，九大于七。", cells: ["9", ">", "7"] },
        { say: "bjdx3", text: "两位数比大小，先比十位，十位大的那个数就大。", cells: ["52", ">", "35"] },
        { say: "bjdx4", text: "十位一样，再比个位：四十八大于四十三。", cells: ["48", ">", "43"] },
        { say: "bjdx5", text: "十位和个位都一样，两个数就相等。", cells: ["66", "=", "66"] }
    ]
}
