"""Words and levels: what the bake steps and the dealer in tools/levels/ have in common."""
