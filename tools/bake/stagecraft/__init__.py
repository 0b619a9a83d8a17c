"""Turns the scripts of cut-scenes into the animator's clips. See docs/dramas.md."""
