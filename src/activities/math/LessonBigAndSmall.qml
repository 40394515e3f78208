// The lesson "认识大小": the signs for bigger, smaller and the same.
import QtQuick
import Qinghe

Lesson {
    title: "认识大小"
    tint: "#6a5acd"
    pages: [
        { say: "rsdx1", text: "五颗星比三颗星多，五比三大。", cells: ["⭐ ⭐ ⭐ ⭐ ⭐", "⭐ ⭐ ⭐"] },
        { say: "rsdx2", text: "这个符号叫大于号，开口对着大的数：五大于三。", cells: ["5", ">", "3"] },
        { say: "rsdx3", text: "两朵花比四朵花少，二比四小。", cells: ["🌸 🌸", "🌸 🌸 🌸 🌸"] },
        { say: "rsdx4", text: "这个符号叫小于号，尖尖的一头对着小的数：二小于四。", cells: ["2", "<", "4"] },
        { say: "rsdx5", text: "两边一样多，就用等号：三等于三。", cells: ["🍬 🍬 🍬", "=", "🍬 🍬 🍬"] }
    ]
}
