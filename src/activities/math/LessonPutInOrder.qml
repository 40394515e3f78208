// The lesson "大小排队": from small to big and from big to small.
import QtQuick
import Qinghe

Lesson {
    title: "大小排队"
    tint: "#c2185b"
    pages: [
        { say: "dxpd1", text: "几个数排排队，可以从小到大排，也可以从大到小排。", cells: ["7", "2", "9", "5"] },
        { say: "dxpd2", text: "从小到大：二，五，七，九。", cells: ["2", "<", "5", "<", "7", "<", "9"] },
        { say: "dxpd3", text: "从大到小：九，七，五，二。", cells: ["9", ">", "7", ">", "5", ">", "2"] },
        { say: "dxpd4", text: "小动物们也来排队，从小到大，一个比一个大。", cells: ["🐭", "🐱", "🐶", "🐴"], sizes: [0.6, 0.8, 1.0, 1.25] },
        { say: "dxpd5", text: "小朋友，你会给数排队了吗？真棒！", cells: ["1 2 3", "👍"] }
    ]
}
