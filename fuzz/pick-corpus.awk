# Reads a libFuzzer merge control file and prints the inputs, at most `cap` of them, that together
# reach the most features: each pick is the input adding the most features not yet reached.
NR == 1 { files = $1; next }
NR == 2 { next }
NR <= files + 2 { name[NR - 3] = $0; next }
$1 == "FT" {
  n = 0
  for (i = 3; i <= NF; i++) feature[$2, ++n] = $i
  count[$2] = n
}
END {
  for (pick = 0; pick < cap; pick++) {
    best = -1; bestGain = 0
    for (f in count) {
      if (f in taken) continue
      gain = 0
      for (i = 1; i <= count[f]; i++) if (!((feature[f, i]) in reached)) gain++
      if (gain > bestGain) { bestGain = gain; best = f }
    }
    if (best < 0) break
    taken[best] = 1
    for (i = 1; i <= count[best]; i++) reached[feature[best, i]] = 1
    print name[best]
  }
}
